// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the lesson: the picture, the status texts, which commands can be
// chosen, the "Componentes" list and the address that carries it all.

import { $, fijar, medida, orden, pagina, poner, pulsado } from './estado.js';
import { escribirFragmento } from './enlace.js';
import { SIN_COMPONENTES, colorearLista, llenarLista, vaciarLista, marcarFila } from './componentes.js';

const PANTALLA_GRANDE = [1280, 1024];
const PANTALLA_PEQUENA = [800, 600];
// Every text the module's pictures name, by index: each crosses over once.
const textos = [];
const NOMBRES_ALGORITMO = { 1: 'Secuencias', 2: 'Árboles binarios', 3: 'MATs', 4: 'Árboles cuaternarios' };

export function pantallaDeLaPagina() {
  const elegida = $('disposicion').value;
  if (elegida === 'grande') return PANTALLA_GRANDE;
  if (elegida === 'pequena') return PANTALLA_PEQUENA;
  return window.innerWidth >= 1040 ? PANTALLA_GRANDE : PANTALLA_PEQUENA;
}

export function pintar() {
  const { leccion, lienzo } = pagina;
  const b = leccion.bandas();
  lienzo.dimensionar(leccion.ancho() + b.izquierda + b.derecha, leccion.alto() + b.arriba + b.abajo, [b.izquierda, b.arriba]);
  const resaltadas = pagina.resaltada ? leccion.celdasDe(pagina.resaltada) : [];
  // The orders first (a picture drawn again may write new texts), then the
  // texts the page does not have yet; the orders are a view of the module's
  // memory, good only until the next call into it, so they are asked for again.
  leccion.ordenes();
  const nuevos = pagina.modulo.textosDesde(textos.length);
  for (let i = 0; i < nuevos.length; i++) textos.push(nuevos[i]);
  lienzo.pintar(leccion.ordenes(), textos, resaltadas);
  mostrarContorno();
}

// While a question waits, the cells it asks about are outlined on a layer
// over the picture: a 3-pixel line just outside them, at any zoom.
export function mostrarContorno() {
  const caja = $('contornoPregunta');
  const r = $('pregunta').hidden ? [] : pagina.leccion.contornoPregunta();
  if (r.length < 4) {
    fijar(caja, 'hidden', true);
    return;
  }
  const { zoom, origen: [ox, oy] } = pagina.lienzo;
  const x0 = (r[0] + ox) * zoom - 1, y0 = (r[1] + oy) * zoom - 1;
  const x1 = (r[2] + ox) * zoom + 1, y1 = (r[3] + oy) * zoom + 1;
  Object.assign(caja.style, { left: `${x0 - 1.5}px`, top: `${y0 - 1.5}px`, width: `${x1 - x0 + 3}px`, height: `${y1 - y0 + 3}px` });
  caja.hidden = false;
}

// The "Componentes" list follows the final hold; anywhere else it says when it fills.
function actualizarComponentes() {
  if ($('panelComponentes').hidden) return;
  const lista = pagina.leccion.componentes();
  if (lista.length === 0) {
    if (pagina.listaLlena) { vaciarLista($('tablaComponentes')); pagina.listaLlena = false; pagina.resaltada = 0; }
    $('resumenComponentes').textContent = SIN_COMPONENTES;
    return;
  }
  if (pagina.listaLlena) return;
  pagina.listaLlena = true;
  pagina.resaltada = 0;
  $('resumenComponentes').textContent = `Componentes: ${lista.length}. Elija una para verla en la imagen.`;
  llenarLista($('tablaComponentes'), lista, (etiqueta) => {
    pagina.resaltada = pagina.resaltada === etiqueta ? 0 : etiqueta;
    marcarFila($('tablaComponentes'), pagina.resaltada);
    pintar();
  });
  colorearComponentes();
}

export function colorearComponentes() {
  colorearLista($('tablaComponentes'), pagina.coloresComponentes ? pagina.modulo.colorComponente : null);
}

function habilitar(modo, paso, total) {
  const { leccion } = pagina;
  const enCorrida = paso >= 1 && paso <= total;
  const terminada = total > 0 && paso === total + 1;
  const eleccionLibre = modo === -1 || terminada;
  const habil = {
    accionEditar: modo !== 0 && !enCorrida,
    accionEtiquetar: modo === 0,
    accionSecuencias: eleccionLibre, accionArbolesBinarios: eleccionLibre,
    accionMATs: eleccionLibre, accionArbolesCuaternarios: eleccionLibre,
    accionAdyacencia: eleccionLibre,
    accionPasoSiguiente: modo > 0,
    accionTerminar: modo > 0 && paso < total,
    accionPasoAnterior: enCorrida && paso > 1,
    accionReiniciar: enCorrida && paso > 1,
    accionIrAlPaso: modo > 0 && total > 0,
    accionReproducir: modo > 0 && (paso < total || pagina.reproduccion.activa()),
    accionInterrumpir: modo > 0 && !terminada,
    accionAbrir: !enCorrida, accionGuardar: true,
    accionDeshacer: !enCorrida && leccion.puedeDeshacer(), accionRehacer: !enCorrida && leccion.puedeRehacer(),
    accionModoPregunta: true, accionExportarImagen: true, accionImprimir: true, accionComponentes: true,
    accionBorrarImagen: !enCorrida, accionInvertirImagen: !enCorrida, accionImagenAleatoria: !enCorrida,
  };
  for (const nombre in habil) {
    const b = orden(nombre);
    if (b) fijar(b, 'disabled', !habil[nombre]);
  }
  fijar($('ejemplos'), 'disabled', enCorrida);
}

let botonesModo = null; // the algorithm buttons, which never change

export function actualizar() {
  const { leccion, pistas } = pagina;
  const modo = leccion.modo(), total = leccion.total(), paso = leccion.paso();
  const cuatro = leccion.adyacencia4();
  const enCorrida = paso >= 1 && paso <= total;

  let estado = pagina.textoAparte ?? 'Preparado';
  if (pagina.textoAparte === null && paso >= 1) estado = leccion.textoEstado();
  poner($('estado'), estado);
  const recuento = pagina.conPreguntas ? leccion.recuento() : '';
  const alFinal = enCorrida && paso === total && pagina.textoAparte === null;
  poner($('pista'), alFinal ? (recuento ? recuento + ' ' : '') + pistas.salirDelFinal : '');
  poner($('contador'), enCorrida ? `Paso ${paso} de ${total}` : '');

  const adyacencia = `${cuatro ? 4 : 8}-adyacencia`;
  const eleccion = modo > 0 ? `${NOMBRES_ALGORITMO[modo]} · ${adyacencia}` : modo < 0 ? adyacencia : 'Edición';
  const titulo = modo > 0 ? `Ved — ${eleccion}` : 'Ved: etiquetado de componentes conexas';
  if (document.title !== titulo) document.title = titulo;
  poner($('eleccion'), eleccion);

  habilitar(modo, paso, total);
  botonesModo ??= [...document.querySelectorAll('[data-modo]')];
  for (const b of botonesModo) b.classList.toggle('elegido', Number(b.dataset.modo) === modo);
  const ady = orden('accionAdyacencia');
  poner(ady, adyacencia);
  pulsado(ady, !cuatro);
  poner(orden('accionReproducir'), pagina.reproduccion.activa() ? 'Pausa' : 'Reproducir');
  pulsado(orden('accionModoPregunta'), pagina.conPreguntas);
  pulsado(orden('accionComponentes'), !$('panelComponentes').hidden);

  const d = $('deslizador');
  fijar(d, 'disabled', total === 0);
  fijar(d, 'max', String(Math.max(total, 1)));
  fijar(d, 'value', String(enCorrida ? paso : paso > total ? total : 1));

  poner($('nota'), pagina.ejemploActual ? pagina.ejemploActual.nota : '');
  seguirDireccion();
}

// The address bar follows what is on screen. The browser takes only so many
// address changes in a row (and each costs about a step's time), so a burst
// of steps (a held key, the slider, "Reproducir") writes it ten times a
// second, the last one always; a command on its own writes it at once.
const POR_SEGUNDO = 10;
let creditos = POR_SEGUNDO, ultimaRecarga = 0, pendiente = null;

function fragmentoAhora() {
  const { leccion } = pagina;
  const modo = leccion.modo(), paso = leccion.paso(), total = leccion.total();
  return escribirFragmento({
    celdas: leccion.celdas(), ejemplo: pagina.ejemploActual?.nombre, modo, cuatro: leccion.adyacencia4(),
    paso: paso >= 1 && paso <= total ? paso : 0,
  });
}

function escribirDireccion() {
  clearTimeout(pendiente);
  pendiente = null;
  const fragmento = fragmentoAhora();
  if (fragmento !== location.hash) history.replaceState(null, '', fragmento);
}

// Only a change of address counts against the ten a second.
function seguirDireccion() {
  if (pendiente === null && fragmentoAhora() === location.hash) return;
  const ahora = performance.now();
  creditos = Math.min(POR_SEGUNDO, creditos + (ahora - ultimaRecarga) * POR_SEGUNDO / 1000);
  ultimaRecarga = ahora;
  if (creditos >= 1) {
    creditos -= 1;
    escribirDireccion();
  } else if (pendiente === null) {
    pendiente = setTimeout(() => { creditos = 0; escribirDireccion(); }, 1000 / POR_SEGUNDO);
  }
}

// The address of what is on screen now, for whoever copies it.
export function direccionAlDia() {
  if (pendiente !== null) escribirDireccion();
  return location.href;
}

export function mostrar() {
  if (pagina.leccion.componentes().length === 0) pagina.resaltada = 0;
  const t0 = performance.now();
  pintar();
  medida('ved:pintura', t0);
  actualizar();
  actualizarComponentes();
}
