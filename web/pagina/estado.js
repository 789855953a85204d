// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's modules share: the core, the lesson on screen and the
// little the page itself remembers between two commands.

export const $ = (id) => document.getElementById(id);
// The page's commands never change: each is looked for once, not at every step.
const ordenes = new Map();
export function orden(nombre) {
  let b = ordenes.get(nombre);
  if (b === undefined) {
    b = document.querySelector(`[data-orden="${nombre}"]`);
    if (b) ordenes.set(nombre, b);
  }
  return b;
}

export const pagina = {
  modulo: null,         // the core, loaded
  leccion: null,        // the lesson on screen
  reproduccion: null,   // "Reproducir": its pace and when it stops
  pistas: null,         // the lesson's hints
  lienzo: null,
  ejemplos: [],         // { nombre, titulo, nota }
  ejemploActual: null,  // the example on screen, while it is not edited
  reloj: null,          // the clock of "Reproducir"
  textoAparte: null,    // a message that takes the status line until the next change
  conPreguntas: false,  // "Modo pregunta"
  resaltada: 0,         // the final label whose cells the picture marks
  listaLlena: false,
  coloresComponentes: false, // "Colorear componentes": the picture and the list
};

// A text put only where it changes: a text node replaced lays its line out
// again. A text that changes goes into the node already there, so a step
// makes no new nodes; an empty one leaves the element empty.
export function poner(elemento, texto) {
  const t = elemento.firstChild;
  if (texto && t && t === elemento.lastChild && t.nodeType === Node.TEXT_NODE) {
    if (t.data !== texto) t.data = texto;
  } else if (elemento.textContent !== texto) {
    elemento.textContent = texto;
  }
}

// A property of an element set only when it is another: an attribute
// written again, even to what it was, is a change to style and observers.
export function fijar(elemento, propiedad, valor) {
  if (elemento[propiedad] !== valor) elemento[propiedad] = valor;
}

// A measure for the browser's performance panel, which takes each one as it
// is made; the page's own list keeps only the last of each name, or a long
// run would keep thousands.
export function medida(nombre, inicio, fin = performance.now()) {
  performance.clearMeasures(nombre);
  performance.measure(nombre, { start: inicio, end: fin });
}

export function pulsado(boton, si) {
  const v = String(si);
  if (boton.getAttribute('aria-pressed') !== v) boton.setAttribute('aria-pressed', v);
}

export function avisar(texto) {
  const a = $('aviso');
  a.textContent = texto;
  a.hidden = !texto;
}

export function abrirDialogo(dialogo, alAceptar) {
  dialogo.returnValue = '';
  dialogo.onclose = () => { if (dialogo.returnValue === 'aceptar') alAceptar(); $('lienzo').focus(); };
  dialogo.showModal();
}
