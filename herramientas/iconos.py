#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws Ved's icons: the program's (a sheet of grid paper with one component
# labelled in grey, "1", and one still black) and the .ved document's (a page
# holding a binary image on its grid). Pixel art on the pixel grid of each
# size, so every PNG is crisp: 16, 24 and 48 px have designs of their own,
# 32 px is the scalable design and 64 to 256 px are it enlarged by a whole factor.
#
# Run it after changing a design; it needs rsvg-convert (librsvg2-bin) and
# rewrites datos/iconos/. The results are kept in the repository.
import os
import subprocess
import sys
import tempfile

ROJO, GRIS, BORDE, PLIEGUE = '#e01b24', '#c8c8c8', '#6e6e6e', '#b0b0b0'
ETIQUETADAS = [(0, 0), (1, 0), (0, 1)]                 # (column, row)
SIN_ETIQUETAR = [(3, 1), (2, 2), (3, 2), (1, 3), (2, 3)]
BINARIA = ETIQUETADAS + SIN_ETIQUETAR

ID = 'es.ved.Ved'
DOCUMENTO = 'application-x-ved'


def rect(x, y, w, h, color, extra=''):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{color}"{extra}/>'


# The red lines of a 4 x 4 grid whose top-left corner is (x0, y0), lines one pixel wide.
def rejilla(x0, y0, celda):
    paso = celda + 1
    lado = 4 * paso + 1
    return ([rect(x0 + k * paso, y0, 1, lado, ROJO) for k in range(5)] +
            [rect(x0, y0 + k * paso, lado, 1, ROJO) for k in range(5)])


# The interiors of the grid's cells (column, row) in `llenas`.
def celdas(x0, y0, celda, llenas, color):
    paso = celda + 1
    return [rect(x0 + 1 + c * paso, y0 + 1 + f * paso, celda, celda, color) for c, f in llenas]


def svg(n, comentario, filas):
    return '\n'.join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" viewBox="0 0 {n} {n}">',
                      f'  <!-- {comentario} -->'] + filas + ['</svg>', ''])


def aplicacion(n, celda, margen):
    lado = 4 * (celda + 1) + 1
    marco = lado + 2 + 2 * margen
    m0 = (n - (marco + 1)) // 2
    x0 = m0 + 1 + margen
    filas = [rect(m0 + 1, m0 + 1, marco, marco, '#000000', ' fill-opacity="0.3"'),
             rect(m0, m0, marco, marco, BORDE),
             rect(m0 + 1, m0 + 1, marco - 2, marco - 2, '#ffffff')]
    filas += rejilla(x0, x0, celda)
    filas += celdas(x0, x0, celda, ETIQUETADAS, GRIS)
    filas += celdas(x0, x0, celda, SIN_ETIQUETAR, '#000000')
    if celda >= 5:
        d = (celda - 5) // 2
        for c, f in ETIQUETADAS:
            x, y = x0 + 1 + c * (celda + 1) + d, x0 + 1 + f * (celda + 1) + d
            filas += [rect(x + 2, y, 1, 5, '#000000'), rect(x + 1, y + 1, 1, 1, '#000000'),
                      rect(x + 1, y + 4, 3, 1, '#000000')]
    return svg(n, 'grid paper: one component labelled 1 in grey, one still black', filas)


def documento(n, izq, der, arriba, abajo, pliegue, celda, gx, gy):
    p = pliegue
    filas = [f'  <path d="M{izq},{arriba} H{der - p} L{der},{arriba + p} V{abajo} H{izq} Z" fill="{BORDE}"/>',
             f'  <path d="M{izq + 1},{arriba + 1} H{der - p - 0.4} L{der - 1},{arriba + p + 0.4} V{abajo - 1} '
             f'H{izq + 1} Z" fill="#ffffff"/>',
             f'  <path d="M{der - p},{arriba} V{arriba + p} H{der} Z" fill="{PLIEGUE}"/>']
    filas += rejilla(gx, gy, celda)
    filas += celdas(gx, gy, celda, BINARIA, '#000000')
    return svg(n, 'a page holding a binary image on its grid', filas)


DISENOS = {
    ID: {16: aplicacion(16, 2, 0), 24: aplicacion(24, 4, 0), 32: aplicacion(32, 5, 1), 48: aplicacion(48, 8, 1)},
    DOCUMENTO: {16: documento(16, 3, 14, 0, 16, 3, 1, 4, 6), 24: documento(24, 4, 21, 0, 24, 5, 2, 6, 9),
                32: documento(32, 5, 28, 1, 31, 6, 3, 8, 11), 48: documento(48, 8, 41, 2, 46, 9, 5, 12, 17)},
}
TAMANOS = [16, 24, 32, 48, 64, 128, 256]


def main():
    destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'datos', 'iconos')
    with tempfile.TemporaryDirectory() as tmp:
        for nombre, disenos in DISENOS.items():
            with open(os.path.join(destino, nombre + '.svg'), 'w') as f:
                f.write(disenos[32])
            for t in TAMANOS:
                base = t if t in disenos else 32
                fuente = os.path.join(tmp, f'{nombre}-{base}.svg')
                with open(fuente, 'w') as f:
                    f.write(disenos[base])
                carpeta = os.path.join(destino, f'{t}x{t}')
                os.makedirs(carpeta, exist_ok=True)
                subprocess.run(['rsvg-convert', '-w', str(t), '-h', str(t), fuente, '-o',
                                os.path.join(carpeta, nombre + '.png')], check=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
