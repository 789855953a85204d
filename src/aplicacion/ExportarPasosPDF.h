// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handout as a PDF: one page per step (or several steps a page), drawn
// as lines and text, made in memory and written by the safe save once the
// last page is done.

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class LienzoExportacion;

namespace pasos {

// Why a file could not be created (an errno, 0 for no reason given), worded as
// the other saves word it.
std::string motivo(int error);
// The message of a handout that cannot be written to `ruta`, for the reason `por`.
std::string noSeEscribe(const std::string& ruta, const std::string& por);

// The pages of a PDF: one per press, made in memory and written as a whole by
// the same safe save as every other file, once the last page is done.
class EscritorPDF {
public:
    // `conNumeros`: the row and column numbers around every picture, as the window shows them.
    bool abrir(const std::string& salida, const QString& pie, const std::string& intocable, int pasosPorPagina,
               int modoCodigo, bool conNumeros, std::string& error);

    // Step `numero` as the `indice`-th (from 0) of the handout; `encendidas`, the lines it lit.
    bool pagina(int indice, int numero, int total, const std::string& texto, const std::vector<int>& encendidas,
                LienzoExportacion& lienzo, std::string& error);

    bool cerrar(std::string& error);

private:
    // The picture at the top, across the page's width as far as its height
    // allows, drawn as lines and text so that it stays sharp; under it the
    // step's number and sentence; at the foot, which image and which
    // labeling. A very long sentence gets smaller type so that the picture
    // keeps at least half of the page.
    void dibujar(const QRect& area, int reservaPie, int numero, int total, const std::string& texto,
                 LienzoExportacion& lienzo);

    // The picture as large as `caja` allows, the numbers' bands around it
    // when asked for, the whole scaled as one; returns the rectangle it took.
    QRectF dibujarImagen(const QRectF& caja, LienzoExportacion& lienzo);

    void pie(const QRect& area);

    // The type and the gaps are the same on every page: measured once.
    void medir();
    void reservarMemoria(int pasos);

    QFont letraTitulo, letraCuerpo, letraPie;
    int hueco = 0, altoTitulo = 0, altoPie = 0;
    double puntosCuerpo = 12;
    int porPagina = 1;
    bool numeros = false;
    int modo = 0; // the labeling whose pseudo-code stands beside each step; 0: none
    std::string ruta;
    std::string entrada;
    QString textoPie;
    QByteArray bytes;
    QBuffer memoria;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter pintor; // ends before the writer and the memory go
};

} // namespace pasos
