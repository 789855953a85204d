// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ListadoAlgoritmo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <memory>
#include <sstream>

#include "leccion/Pseudocodigo.h"

namespace ensenanza {

namespace {

const QString ancla = QStringLiteral("encendida");

// One line of the listing: its number, its indent, the control words in bold.
QString lineaHtml(const leccion::LineaCodigo& l, bool encendida)
{
    QString s = QString::number(l.numero)
                    .rightJustified(2, QLatin1Char(' '))
                    .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
                + QStringLiteral("&nbsp;&nbsp;") + QStringLiteral("&nbsp;&nbsp;").repeated(l.sangria);
    std::istringstream palabras(l.texto);
    bool primera = true;
    for (std::string p; palabras >> p;) {
        if (!primera)
            s += QLatin1Char(' ');
        primera = false;
        const QString q = QString::fromStdString(p).toHtmlEscaped();
        s += leccion::esPalabraClave(p) ? QStringLiteral("<b>") + q + QStringLiteral("</b>") : q;
    }
    const QString fondo = encendida ? QStringLiteral(" style=\"background-color:#ffe08a\"") : QString();
    return QStringLiteral("<div%1>%2</div>").arg(fondo, s);
}

bool encendida(const std::vector<int>& encendidas, int linea)
{
    return std::binary_search(encendidas.begin(), encendidas.end(), linea);
}

} // namespace

QString ListadoAlgoritmo::html(int modo, const std::vector<int>& encendidas, std::vector<int>* bloques, bool conAncla)
{
    QString html;
    for (const leccion::ParteCodigo& p : leccion::pseudocodigo(modo)) {
        html += QStringLiteral("<p><b>") + QString::fromStdString(p.titulo).toHtmlEscaped()
                + QStringLiteral("</b></p>");
        if (bloques)
            bloques->push_back(0);
        for (const leccion::LineaCodigo& l : p.lineas) {
            const bool luce = encendida(encendidas, l.numero);
            if (conAncla && luce && l.numero == encendidas.front())
                html += QStringLiteral("<a name=\"encendida\"></a>");
            html += lineaHtml(l, luce);
            if (bloques)
                bloques->push_back(l.numero);
        }
    }
    if (html.isEmpty())
        html = QStringLiteral("<p>Elija un algoritmo en el menú «Etiquetado» para ver sus pasos.</p>");
    return html;
}

void ListadoAlgoritmo::mostrar(int modo, const std::vector<int>& encendidas)
{
    if (mostrado && modo == modoMostrado && encendidas == encendidasMostradas)
        return;
    if (!mostrado || modo != modoMostrado || !cambiarEncendidas(encendidas)) {
        lineaDeBloque.clear();
        vista.setHtml(html(modo, encendidas, &lineaDeBloque));
        todasEncendidas.reset();
        ningunaEncendida.reset();
        bloqueAncla = -1;
        if (!encendidas.empty())
            for (std::size_t k = 0; k < lineaDeBloque.size() && bloqueAncla < 0; ++k)
                if (lineaDeBloque[k] == encendidas.front())
                    bloqueAncla = static_cast<int>(k);
    }
    modoMostrado = modo;
    mostrado = true;
    encendidasMostradas = encendidas;
    if (!encendidas.empty())
        vista.scrollToAnchor(ancla); // the lines of the step in view
}

void ListadoAlgoritmo::copiarFormatos(QTextCursor& c, const QTextBlock& b, const QTextBlock& modelo)
{
    c.setPosition(b.position());
    c.setBlockFormat(modelo.blockFormat());
    c.setBlockCharFormat(modelo.charFormat());
    for (auto it = modelo.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int desde = b.position() + f.position() - modelo.position();
        c.setPosition(desde);
        c.setPosition(desde + f.length(), QTextCursor::KeepAnchor);
        c.setCharFormat(f.charFormat());
    }
}

bool ListadoAlgoritmo::cambiarEncendidas(const std::vector<int>& encendidas)
{
    QTextDocument* d = vista.document();
    const int bloques = static_cast<int>(lineaDeBloque.size());
    if (bloques == 0 || d->blockCount() != bloques)
        return false;
    int nuevaAncla = -1;
    if (!encendidas.empty()) {
        for (int k = 0; k < bloques && nuevaAncla < 0; ++k)
            if (lineaDeBloque[static_cast<std::size_t>(k)] == encendidas.front())
                nuevaAncla = k;
        if (nuevaAncla < 0)
            return false;
    }
    if (!todasEncendidas) {
        // Read, never laid out: only their formats are wanted.
        std::vector<int> todas;
        for (const int l : lineaDeBloque)
            if (l != 0)
                todas.push_back(l);
        std::sort(todas.begin(), todas.end());
        todasEncendidas = std::make_unique<QTextDocument>();
        todasEncendidas->setHtml(html(modoMostrado, todas, nullptr, false));
        ningunaEncendida = std::make_unique<QTextDocument>();
        ningunaEncendida->setHtml(html(modoMostrado, {}));
        QTextDocument unaAncla;
        unaAncla.setHtml(html(modoMostrado, {todas.front()}));
        formatoAncla = QTextCharFormat();
        for (QTextBlock b = unaAncla.begin(); b.isValid(); b = b.next())
            if (b.charFormat().anchorNames().contains(ancla))
                formatoAncla = b.charFormat();
        if (todasEncendidas->blockCount() != bloques || ningunaEncendida->blockCount() != bloques
            || !formatoAncla.isAnchor())
            return false;
    }
    const bool deshacer = d->isUndoRedoEnabled();
    const bool modificado = d->isModified();
    d->setUndoRedoEnabled(false);
    // The blocks that change, each run of neighbours in one edit: it is laid
    // out once, and nothing between two runs is laid out again.
    std::vector<int> cambian;
    for (int k = 0; k < bloques; ++k) {
        const int linea = lineaDeBloque[static_cast<std::size_t>(k)];
        if (linea != 0
            && (encendida(encendidasMostradas, linea) != encendida(encendidas, linea)
                || (k == bloqueAncla) != (k == nuevaAncla)))
            cambian.push_back(k);
    }
    QTextCursor c(d);
    for (std::size_t i = 0; i < cambian.size();) {
        c.beginEditBlock();
        std::size_t j = i;
        do {
            const int k = cambian[j];
            const bool ahora = encendida(encendidas, lineaDeBloque[static_cast<std::size_t>(k)]);
            const QTextDocument& modelo = ahora ? *todasEncendidas : *ningunaEncendida;
            const QTextBlock b = d->findBlockByNumber(k);
            copiarFormatos(c, b, modelo.findBlockByNumber(k));
            if (k == nuevaAncla) {
                c.setPosition(b.position());
                c.setBlockCharFormat(formatoAncla);
            }
            ++j;
        } while (j < cambian.size() && cambian[j] == cambian[j - 1] + 1);
        c.endEditBlock();
        i = j;
    }
    bloqueAncla = nuevaAncla;
    d->setUndoRedoEnabled(deshacer);
    d->setModified(modificado);
    alPrincipio();
    return true;
}

void ListadoAlgoritmo::alPrincipio()
{
    // As a new document would be: the cursor at its start, nothing selected, scrolled to the top.
    QTextCursor inicio(vista.document());
    vista.setTextCursor(inicio);
    vista.horizontalScrollBar()->setValue(0);
    vista.verticalScrollBar()->setValue(0);
}

} // namespace ensenanza
