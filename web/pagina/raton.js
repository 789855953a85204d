// SPDX-License-Identifier: GPL-3.0-or-later
// Painting with the mouse or a finger: a press, a drag and a release are one
// stroke; the right button (or the toggle, for touch) paints background.

import { $, pagina } from './estado.js';
import { mostrar, pintar } from './vista.js';

function botonDe(e) {
  if (e.pointerType === 'touch' || e.pointerType === 'pen') return $('pintarFondo').checked ? 1 : 0;
  return e.button === 2 ? 1 : 0;
}

export function conectarRaton(canvas) {
  let arrastre = null; // the button of the stroke in progress
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 && e.button !== 2) return;
    canvas.focus();
    if (pagina.leccion.modo() !== 0) return;
    arrastre = botonDe(e);
    canvas.setPointerCapture(e.pointerId);
    const { x, y } = pagina.lienzo.posicion(e);
    pagina.leccion.raton(0, arrastre, x, y);
    pagina.ejemploActual = null;
    pintar();
  });
  canvas.addEventListener('pointermove', (e) => {
    if (arrastre === null) return;
    const { x, y } = pagina.lienzo.posicion(e);
    pagina.leccion.raton(1, arrastre, x, y);
    pintar();
  });
  const soltar = (e) => {
    if (arrastre === null) return;
    const { x, y } = pagina.lienzo.posicion(e);
    pagina.leccion.raton(2, arrastre, x, y);
    arrastre = null;
    mostrar();
  };
  canvas.addEventListener('pointerup', soltar);
  canvas.addEventListener('pointercancel', soltar);
}
