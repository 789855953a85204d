// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's choices, as the desktop's "Ver" menu has them: the zoom
// ("Ampliar" and "Reducir" step through the same zooms, "Tamaño real",
// "Ajustar a la ventana", which follows the window's size), the row and
// column numbers and the colour per component, both drawn by the core.
// Kept between visits. The numbers start hidden here, unlike on the desktop:
// a page's picture is the desktop's exported picture, pixel for pixel.

import { $, orden, pagina } from './estado.js';
import { colorearComponentes, pintar } from './vista.js';

const PASOS = [0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4];
const MINIMO = PASOS[0], MAXIMO = PASOS[PASOS.length - 1];
let ajuste = false;
let numeros = false, colores = false;

function marcar() {
  const z = pagina.lienzo.zoom;
  orden('accionAmpliar').disabled = !ajuste && z >= MAXIMO;
  orden('accionReducir').disabled = !ajuste && z <= MINIMO;
  orden('accionAjustarVentana').setAttribute('aria-pressed', String(ajuste));
  $('zoom').textContent = `${Math.round(z * 100)} %`;
  orden('accionNumeros').setAttribute('aria-pressed', String(numeros));
  orden('accionColorearComponentes').setAttribute('aria-pressed', String(colores));
}

// The core takes the choices; the picture, and a fitted zoom, follow.
function adornar() {
  pagina.leccion.ponerAdornos(numeros, colores);
  pagina.coloresComponentes = colores;
  colorearComponentes();
  localStorage.setItem('ved.numeros', numeros ? '1' : '0');
  localStorage.setItem('ved.colores', colores ? '1' : '0');
  pintar();
  if (ajuste) poner(zoomAjustado());
  marcar();
}

// A lesson made anew (another layout) takes the choices too.
export function adornarLeccion(leccion) { leccion.ponerAdornos(numeros, colores); }

function poner(zoom) {
  pagina.lienzo.ponerZoom(Math.min(MAXIMO, Math.max(MINIMO, zoom)));
  pintar();
  marcar();
  localStorage.setItem('ved.ajustar', ajuste ? '1' : '0');
  if (!ajuste) localStorage.setItem('ved.escala', String(pagina.lienzo.zoom));
}

// The zoom at which the whole picture fits the window beside the panels
// shown next to it, above the slider and the status bar; a little under, so
// that whole pixels bring no scroll bar.
function zoomAjustado() {
  const l = pagina.lienzo, c = $('lienzo'), marco = c.parentElement;
  const columna = marco.parentElement, principal = columna.parentElement;
  const estilo = getComputedStyle(principal);
  const hueco = parseFloat(estilo.columnGap) || 0;
  const borde = marco.offsetWidth - c.offsetWidth;
  let ancho = principal.clientWidth - parseFloat(estilo.paddingLeft) - parseFloat(estilo.paddingRight) - borde;
  // A panel that grows into what is left takes only the room it starts from.
  for (const otro of principal.children) {
    if (otro === columna || otro.offsetWidth === 0) continue;
    const base = parseFloat(getComputedStyle(otro).flexBasis);
    ancho -= (Number.isFinite(base) ? Math.min(base, otro.offsetWidth) : otro.offsetWidth) + hueco;
  }
  const debajo = (columna.getBoundingClientRect().bottom - marco.getBoundingClientRect().bottom)
    + (document.body.getBoundingClientRect().bottom - principal.getBoundingClientRect().bottom)
    + parseFloat(estilo.paddingBottom);
  const alto = window.innerHeight - (marco.getBoundingClientRect().top - document.body.getBoundingClientRect().top) - debajo - borde;
  if (!l.ancho || !l.alto || ancho <= 0 || alto <= 0) return MINIMO;
  return Math.floor(Math.min(ancho / l.ancho, alto / l.alto) * 100) / 100;
}

export function ampliar() {
  ajuste = false;
  const z = pagina.lienzo.zoom;
  poner(PASOS.find((p) => p > z + 1e-6) ?? MAXIMO);
}

export function reducir() {
  ajuste = false;
  const z = pagina.lienzo.zoom;
  poner([...PASOS].reverse().find((p) => p < z - 1e-6) ?? MINIMO);
}

export function tamanoReal() {
  ajuste = false;
  poner(1);
}

export function conmutarAjuste() {
  ajuste = !ajuste;
  poner(ajuste ? zoomAjustado() : pagina.lienzo.zoom);
}

export const ordenesVer = {
  accionAmpliar: ampliar,
  accionReducir: reducir,
  accionTamanoReal: tamanoReal,
  accionAjustarVentana: conmutarAjuste,
  accionNumeros: () => { numeros = !numeros; adornar(); },
  accionColorearComponentes: () => { colores = !colores; adornar(); },
};

// The desktop's keys: Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0, wherever the focus is.
const TECLAS = { '+': ampliar, '=': ampliar, '-': reducir, 0: tamanoReal };

// The remembered zoom, the keys and a fitted zoom that follows the window.
export function iniciarVer() {
  ajuste = localStorage.getItem('ved.ajustar') === '1';
  const guardada = Number(localStorage.getItem('ved.escala'));
  if (!ajuste && guardada >= MINIMO && guardada <= MAXIMO) pagina.lienzo.ponerZoom(guardada);
  numeros = localStorage.getItem('ved.numeros') === '1';
  colores = localStorage.getItem('ved.colores') === '1';
  pagina.coloresComponentes = colores;
  adornarLeccion(pagina.leccion);
  marcar();
  if (ajuste) requestAnimationFrame(() => poner(zoomAjustado()));
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || !TECLAS[e.key] || document.querySelector('dialog[open]')) return;
    e.preventDefault();
    TECLAS[e.key]();
  });
  const seguir = () => { if (ajuste) poner(zoomAjustado()); };
  window.addEventListener('resize', seguir);
  $('disposicion').addEventListener('change', seguir); // another layout, another extent
}
