// SPDX-License-Identifier: GPL-3.0-or-later
// The dock's listing relights only the lines that change from step to step;
// after every step it must be the document, the scroll and the picture a
// fresh parse of the listing's HTML gives.

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "aplicacion/ListadoAlgoritmo.h"
#include "documento/VedDoc.h"

namespace {

std::string diferencia(const QTextDocument& a, const QTextDocument& b)
{
    if (a.blockCount() != b.blockCount())
        return "blocks " + std::to_string(a.blockCount()) + " / " + std::to_string(b.blockCount());
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        const std::string n = "block " + std::to_string(x.blockNumber());
        if (x.text() != y.text() || x.blockFormat() != y.blockFormat() || x.charFormat() != y.charFormat())
            return n;
        for (auto i = x.begin(), j = y.begin(); !i.atEnd() || !j.atEnd(); ++i, ++j)
            if (i.atEnd() || j.atEnd() || i.fragment().text() != j.fragment().text()
                || i.fragment().charFormat() != j.fragment().charFormat())
                return n + ", a fragment";
    }
    return {};
}

void preparar(QTextBrowser& b)
{
    b.resize(260, 180);
    b.setLineWrapMode(QTextEdit::WidgetWidth);
    b.show();
}

TEST(ListadoAlgoritmo, CadaPasoEsElListadoRecienLeido)
{
    QTextBrowser vista;
    preparar(vista);
    ensenanza::ListadoAlgoritmo listado(vista);
    const std::vector<std::pair<int, std::vector<int>>> pasos{
        {modoEtiquetado, {}},       {modoSecuencias, {}},  {modoSecuencias, {3, 4}},    {modoSecuencias, {12}},
        {modoSecuencias, {2, 12}},  {modoSecuencias, {2}}, {modoSecuencias, {5, 6, 7}}, {modoSecuencias, {}},
        {modoSecuencias, {20, 21}}, {modoMATs, {4}},       {modoMATs, {1, 9}},          {modoCuaternario, {2, 3}},
        {modoCuaternario, {14}},    {modoEdicion, {}},
    };
    for (const auto& [modo, encendidas] : pasos) {
        if (modo == modoMATs && encendidas.size() == 2) {
            // A selection and a scroll of the user's go, as with a new document.
            QTextCursor c(vista.document());
            c.setPosition(10);
            c.setPosition(40, QTextCursor::KeepAnchor);
            vista.setTextCursor(c);
            vista.verticalScrollBar()->setValue(vista.verticalScrollBar()->maximum());
        }
        listado.mostrar(modo, encendidas);
        QTextBrowser igual;
        preparar(igual);
        igual.setHtml(ensenanza::ListadoAlgoritmo::html(modo, encendidas));
        if (!encendidas.empty())
            igual.scrollToAnchor(QStringLiteral("encendida"));
        const std::string caso = "modo " + std::to_string(modo) + ", " + std::to_string(encendidas.size()) + " lit";
        EXPECT_EQ(diferencia(*vista.document(), *igual.document()), "") << caso;
        EXPECT_EQ(vista.verticalScrollBar()->value(), igual.verticalScrollBar()->value()) << caso;
        EXPECT_EQ(vista.textCursor().position(), igual.textCursor().position()) << caso;
        EXPECT_FALSE(vista.textCursor().hasSelection()) << caso;
        EXPECT_EQ(vista.grab().toImage(), igual.grab().toImage()) << caso;
    }
}

} // namespace
