// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's modules share: the core, the lesson on screen and the
// little the page itself remembers between two commands.

export const $ = (id) => document.getElementById(id);
export const orden = (nombre) => document.querySelector(`[data-orden="${nombre}"]`);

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
};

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
