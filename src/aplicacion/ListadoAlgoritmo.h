// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The algorithm's listing in the "Lección" dock, the lines the step on screen
// carried out lit. From one step to the next only the lit lines change: those
// lines are redone in the document shown, which then is what the listing's
// HTML would make, instead of parsing and laying the whole listing out again.

#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <vector>

class QTextBlock;
class QTextBrowser;
class QTextCursor;
class QTextDocument;

namespace ensenanza {

class ListadoAlgoritmo {
public:
    explicit ListadoAlgoritmo(QTextBrowser& unaVista) : vista(unaVista) {}

    // The listing of `modo` (none chosen: a word on how to choose one), the
    // lines `encendidas` (sorted) lit and the first of them in view.
    void mostrar(int modo, const std::vector<int>& encendidas);

    // The listing as HTML, the anchor before the first lit line; `bloques`, if
    // given, gets the line shown in each block (0: a title).
    static QString html(int modo, const std::vector<int>& encendidas, std::vector<int>* bloques = nullptr,
                        bool conAncla = true);

private:
    bool cambiarEncendidas(const std::vector<int>& encendidas); // false: it takes a new document
    void alPrincipio();                                         // where a new document is shown from
    // Gives block `b` the formats of the same block of `modelo`, its twin laid out no further.
    static void copiarFormatos(QTextCursor& c, const QTextBlock& b, const QTextBlock& modelo);

    QTextBrowser& vista;
    int modoMostrado = 0;
    bool mostrado = false;
    std::vector<int> encendidasMostradas;
    std::vector<int> lineaDeBloque; // the line each block of the document shows
    int bloqueAncla = -1;           // the block that carries the first lit line's anchor
    // The listing of `modoMostrado` as the HTML reads, every line lit and none:
    // each line is relit with its own formats from them.
    std::unique_ptr<QTextDocument> todasEncendidas, ningunaEncendida;
    QTextCharFormat formatoAncla; // of the first lit line's block, anchor included
};

} // namespace ensenanza
