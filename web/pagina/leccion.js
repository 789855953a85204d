// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lección" panel: the algorithm with the lines the step on screen carried
// out, the whole explanation of that step (or the question waiting) and the
// progress of the run. The listing, the lines and the texts are the core's.

import { $, orden, pagina } from './estado.js';

const SIN_ALGORITMO = 'Elija un algoritmo en «Secuencias», «Árboles binarios», «MATs» o «Árboles cuaternarios» para ver sus pasos.';
const SIN_PASO = 'La explicación de cada paso aparece aquí durante el etiquetado.';
const SIN_CORRIDA = 'Sin etiquetado en curso.';

let modoListado = null; // the algorithm whose listing is in the panel

function listar(modo) {
  const caja = $('algoritmoLeccion');
  modoListado = modo;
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
    }
  }
  caja.replaceChildren(...hijos);
}

// The lit lines in view inside the listing, without moving the page.
function llevarALaVista(linea) {
  const caja = $('algoritmoLeccion');
  const arriba = linea.offsetTop, abajo = arriba + linea.offsetHeight;
  if (arriba < caja.scrollTop || abajo > caja.scrollTop + caja.clientHeight) caja.scrollTop = Math.max(0, arriba - caja.clientHeight / 3);
}

export function mostrarLeccion() {
  const panel = $('panelLeccion');
  orden('accionLeccion').setAttribute('aria-pressed', String(!panel.hidden));
  if (panel.hidden) return;
  const { leccion, pistas } = pagina;
  const modo = Math.max(leccion.modo(), 0), paso = leccion.paso(), total = leccion.total();
  const enCorrida = paso >= 1 && paso <= total;
  const pendiente = leccion.pasoPendiente();

  if (modo !== modoListado) listar(modo);
  // While a question waits, its lines would give the answer away.
  const encendidas = new Set(enCorrida && !pendiente ? leccion.lineasEncendidas() : []);
  let primera = null;
  for (const d of $('algoritmoLeccion').querySelectorAll('.linea')) {
    const si = encendidas.has(Number(d.dataset.numero));
    d.classList.toggle('encendida', si);
    if (si && !primera) primera = d;
  }
  $('algoritmoLeccion').hidden = $('ocultarAlgoritmo').checked;
  if (primera && !$('algoritmoLeccion').hidden) llevarALaVista(primera);

  let explicacion = SIN_PASO;
  if (pendiente) {
    const escrito = $('respuesta').value.trim();
    explicacion = `${$('textoPregunta').textContent}\nRespuesta: ${escrito || pistas.escribirRespuesta}`;
  } else if (enCorrida) {
    const veredicto = $('veredicto').textContent;
    explicacion = (veredicto ? veredicto + ' ' : '') + leccion.textoEstado();
    if (paso === total) explicacion += ' ' + pistas.salirDelFinal;
  }
  $('explicacionLeccion').textContent = explicacion;

  let progreso = enCorrida || pendiente ? `Paso ${pendiente || paso} de ${total}` : SIN_CORRIDA;
  const recuento = pagina.conPreguntas ? leccion.recuento() : '';
  if (recuento) progreso += '\n' + recuento;
  $('progresoLeccion').textContent = progreso;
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
  // The typed answer shows in the explanation as it is typed.
  $('respuesta').addEventListener('input', mostrarLeccion);
}
