// SPDX-License-Identifier: GPL-3.0-or-later
// The run's commands: the steps, "Modo pregunta", "Reproducir", choosing an
// algorithm and leaving the run. The lesson in the core decides; this shows.

import { $, avisar, abrirDialogo, fijar, medida, pagina, poner } from './estado.js';
import { actualizar, mostrar } from './vista.js';

export function cerrarPregunta() {
  pagina.leccion.retirar();
  fijar($('pregunta'), 'hidden', true);
}

// Each step is measured (the core's replay, then the page's showing of it),
// so that a slow one shows in the browser's performance panel.
export function irA(n) {
  const { leccion } = pagina;
  cerrarPregunta();
  pagina.textoAparte = null;
  const t0 = performance.now();
  leccion.irAlPaso(n);
  const t1 = performance.now();
  poner($('veredicto'), leccion.veredicto(leccion.paso()));
  mostrar();
  medida('ved:paso-nucleo', t0, t1);
  medida('ved:paso-pagina', t1);
}

// "Saltar": to the next (or previous) step that gives a new label, records an
// equivalence or starts another row, block or leaf side, as the core finds it.
export function saltar(tipo, adelante) {
  const destino = pagina.leccion.destinoSalto(tipo, adelante);
  if (destino < 1) return;
  parar();
  irA(destino);
}

export function parar() {
  clearInterval(pagina.reloj);
  pagina.reloj = null;
  pagina.reproduccion.parar();
}

// A tick of "Reproducir": its press is playing's own, so it does not stop it.
function latido() {
  const { leccion } = pagina;
  const que = pagina.reproduccion.latido(leccion.pasoPendiente() !== 0, leccion.modo() > 0,
    leccion.paso() === leccion.total());
  if (que === 'pulsar') pasoSiguiente();
  else if (que === 'parar') { parar(); actualizar(); }
}

export function reproducir() {
  const { leccion, reproduccion } = pagina;
  if (reproduccion.activa()) { parar(); actualizar(); return; }
  if (leccion.modo() <= 0) return;
  if (leccion.paso() >= leccion.total()) irA(1); // from the start again
  reproduccion.empezar();
  pagina.reloj = setInterval(latido, reproduccion.intervalo());
  actualizar();
}

export function cambiarVelocidad() {
  const v = $('velocidad').value;
  localStorage.setItem('ved.velocidad', v);
  pagina.reproduccion.ponerVelocidad(v);
  if (pagina.reloj) {
    clearInterval(pagina.reloj);
    pagina.reloj = setInterval(latido, pagina.reproduccion.intervalo());
  }
}

export function pasoSiguiente() {
  const { leccion } = pagina;
  const p = leccion.paso(), m = leccion.total();
  if (leccion.modo() <= 0) return;
  if (leccion.pasoPendiente()) return; // the question waits for its answer
  const destino = p > m ? 1 : p + 1;
  if (pagina.conPreguntas && destino <= m) {
    const texto = leccion.pregunta(destino);
    if (texto) {
      $('textoPregunta').textContent = texto;
      $('avisoPregunta').textContent = pagina.pistas.escribirRespuesta;
      $('respuesta').value = '';
      $('pregunta').hidden = false;
      $('respuesta').focus();
      actualizar(); // the lesson panel shows the question, and hides the lines that would answer it
      return;
    }
  }
  irA(destino);
}

export function responder() {
  const destino = pagina.leccion.pasoPendiente();
  if (!destino) return;
  const r = pagina.leccion.responder($('respuesta').value.trim());
  if (r.aviso) { $('avisoPregunta').textContent = r.aviso; return; }
  irA(destino);
  $('lienzo').focus();
}

export function saltarPregunta() {
  const destino = pagina.leccion.pasoPendiente();
  if (!destino) return;
  pagina.leccion.saltar();
  irA(destino);
  $('lienzo').focus();
}

export function conmutarPreguntas() {
  pagina.conPreguntas = !pagina.conPreguntas;
  localStorage.setItem('ved.preguntas', pagina.conPreguntas ? '1' : '0');
  if (!pagina.conPreguntas) cerrarPregunta();
  actualizar();
}

export function elegir(modo, cuatro) {
  parar();
  cerrarPregunta();
  $('veredicto').textContent = '';
  pagina.textoAparte = null;
  pagina.leccion.elegir(modo, cuatro);
  mostrar();
}

export function editar() {
  parar();
  pagina.textoAparte = null;
  pagina.leccion.editar();
  mostrar();
}

export function interrumpir() {
  const { leccion } = pagina;
  cerrarPregunta();
  if (leccion.modo() <= 0) return;
  parar();
  leccion.elegir(-1, leccion.adyacencia4());
  pagina.textoAparte = pagina.pistas.interrumpido;
  mostrar();
}

// A new image on screen, by `cambiar`: the run and its question are left.
export function imagenNueva(cambiar, ejemplo = null) {
  parar();
  cerrarPregunta();
  $('veredicto').textContent = '';
  pagina.textoAparte = null;
  cambiar();
  pagina.ejemploActual = ejemplo;
  avisar('');
  mostrar();
}

export function irAlPasoPedido() {
  const m = pagina.leccion.total();
  if (m === 0) return;
  $('textoPaso').textContent = `Paso (de 1 a ${m}):`;
  const n = $('numeroPaso');
  n.max = String(m);
  n.value = String(Math.max(1, Math.min(pagina.leccion.paso(), m)));
  abrirDialogo($('dialogoPaso'), () => {
    const v = Number(n.value);
    if (!Number.isInteger(v) || v < 1 || v > m) { avisar(`El paso debe ser un número de 1 a ${m}.`); return; }
    avisar('');
    irA(v);
  });
}
