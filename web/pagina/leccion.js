// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lección" panel: the algorithm with the lines the step on screen carried
// out, the whole explanation of that step (or the question waiting) and the
// progress of the run. The listing, the lines and the texts are the core's.

import { $, fijar, orden, pagina, poner, pulsado } from './estado.js';

const SIN_ALGORITMO = 'Elija un algoritmo en «Secuencias», «Árboles binarios», «MATs» o «Árboles cuaternarios» para ver sus pasos.';
const SIN_PASO = 'La explicación de cada paso aparece aquí durante el etiquetado.';
const SIN_CORRIDA = 'Sin etiquetado en curso.';

let modoListado = null; // the algorithm whose listing is in the panel
// The listing's lines by number, those lit now, and where each line lies in
// the listing (read once per listing and size: a step reads no layout).
let lineas = [];
let numeros = []; // the number of each line, beside it
let encendidasAhora = new Set();
let posiciones = null;
let desplazado = 0; // the listing's scroll, as its own events tell it

function listar(modo) {
  const caja = $('algoritmoLeccion');
  modoListado = modo;
  lineas = [];
  numeros = [];
  encendidasAhora = new Set();
  posiciones = null;
  const partes = modo > 0 ? pagina.modulo.pseudocodigo(modo) : [];
  if (partes.length === 0) {
    const p = document.createElement('p');
    p.className = 'vacio';
    p.textContent = SIN_ALGORITMO;
    caja.replaceChildren(p);
    return;
  }
  const hijos = [];
  for (const parte of partes) {
    const t = document.createElement('p');
    t.className = 'titulo';
    t.textContent = parte.titulo;
    hijos.push(t);
    for (const l of parte.lineas) {
      const d = document.createElement('div');
      d.className = 'linea';
      d.dataset.numero = String(l.numero);
      d.append(String(l.numero).padStart(2, ' ') + '  ' + '  '.repeat(l.sangria));
      l.palabras.forEach((w, i) => {
        if (i > 0) d.append(' ');
        if (w.clave) {
          const b = document.createElement('b');
          b.textContent = w.texto;
          d.append(b);
        } else {
          d.append(w.texto);
        }
      });
      hijos.push(d);
      lineas.push(d);
      numeros.push(l.numero);
    }
  }
  caja.replaceChildren(...hijos);
}

// The first lit line in view inside the listing, without moving the page.
function llevarALaVista(linea) {
  const caja = $('algoritmoLeccion');
  if (!posiciones) {
    posiciones = new Map(lineas.map((d) => [d, [d.offsetTop, d.offsetHeight]]));
    posiciones.alto = caja.clientHeight;
    desplazado = caja.scrollTop;
  }
  const [arriba, alto] = posiciones.get(linea);
  if (arriba < desplazado || arriba + alto > desplazado + posiciones.alto) {
    caja.scrollTop = Math.max(0, arriba - posiciones.alto / 3);
    desplazado = caja.scrollTop;
  }
}

export function mostrarLeccion() {
  const panel = $('panelLeccion');
  pulsado(orden('accionLeccion'), !panel.hidden);
  if (panel.hidden) return;
  const { leccion, pistas } = pagina;
  const modo = Math.max(leccion.modo(), 0), paso = leccion.paso(), total = leccion.total();
  const enCorrida = paso >= 1 && paso <= total;
  const pendiente = leccion.pasoPendiente();

  if (modo !== modoListado) listar(modo);
  // While a question waits, its lines would give the answer away.
  const encendidas = new Set(enCorrida && !pendiente ? leccion.lineasEncendidas() : []);
  // Only the lines that change are touched, and the listing scrolls only
  // when the lit lines change, as the desktop's does: the reader may have
  // scrolled it since.
  let primera = null, cambian = false;
  const ahora = new Set();
  for (let i = 0; i < lineas.length; i++) {
    const d = lineas[i], si = encendidas.has(numeros[i]);
    if (si !== encendidasAhora.has(d)) { d.classList.toggle('encendida', si); cambian = true; }
    if (si) ahora.add(d);
    if (si && !primera) primera = d;
  }
  encendidasAhora = ahora;
  fijar($('algoritmoLeccion'), 'hidden', $('ocultarAlgoritmo').checked);
  if (primera && cambian && !$('algoritmoLeccion').hidden) llevarALaVista(primera);

  let explicacion = SIN_PASO;
  if (pendiente) {
    const escrito = $('respuesta').value.trim();
    explicacion = `${$('textoPregunta').textContent}\nRespuesta: ${escrito || pistas.escribirRespuesta}`;
  } else if (enCorrida) {
    const veredicto = $('veredicto').textContent;
    explicacion = (veredicto ? veredicto + ' ' : '') + leccion.textoEstado();
    if (paso === total) explicacion += ' ' + pistas.salirDelFinal;
  }
  poner($('explicacionLeccion'), explicacion);

  let progreso = enCorrida || pendiente ? `Paso ${pendiente || paso} de ${total}` : SIN_CORRIDA;
  const recuento = pagina.conPreguntas ? leccion.recuento() : '';
  if (recuento) progreso += '\n' + recuento;
  poner($('progresoLeccion'), progreso);
}

export function conmutarLeccion() {
  const panel = $('panelLeccion');
  panel.hidden = !panel.hidden;
  localStorage.setItem('ved.leccion', panel.hidden ? '0' : '1');
  mostrarLeccion();
}

// Shown by default where the page has room for it beside the picture; then as the user left it.
export function leerAjustesLeccion() {
  const visible = localStorage.getItem('ved.leccion');
  $('panelLeccion').hidden = visible === null ? window.innerWidth < 1040 : visible !== '1';
  $('ocultarAlgoritmo').checked = localStorage.getItem('ved.ocultarAlgoritmo') === '1';
  $('ocultarAlgoritmo').addEventListener('change', () => {
    localStorage.setItem('ved.ocultarAlgoritmo', $('ocultarAlgoritmo').checked ? '1' : '0');
    mostrarLeccion();
  });
  const caja = $('algoritmoLeccion');
  caja.addEventListener('scroll', () => { desplazado = caja.scrollTop; }, { passive: true });
  // Another size lays the lines out again.
  new ResizeObserver(() => { posiciones = null; }).observe(caja);
  // The typed answer shows in the explanation as it is typed.
  $('respuesta').addEventListener('input', mostrarLeccion);
}
