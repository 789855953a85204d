#include "vista/VedView.h"

void CVedView::resolverEquivalencias(const std::function<void(int, int)>&) {}
void CVedView::iniciarPanel(marco::Superficie*) {}
void CVedView::dibujarEntradaPanel(int, int, marco::Superficie*) {}
void CVedView::dibujarPanelEquivalencias(marco::Superficie&) {}
int CVedView::xPanel() const { return 0; }
int CVedView::yPanel() const { return 0; }
