// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the lesson: the picture, the status texts, which commands can be
// chosen, the "Componentes" list and the address that carries it all.

import { $, orden, pagina } from './estado.js';
import { escribirFragmento } from './enlace.js';
import { SIN_COMPONENTES, llenarLista, vaciarLista, marcarFila } from './componentes.js';

const PANTALLA_GRANDE = [1280, 1024];
const PANTALLA_PEQUENA = [800, 600];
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
  // The texts first: the orders are a view of the module's memory, good
  // only until the next call into it.
  const textos = leccion.textos();
  lienzo.pintar(leccion.ordenes(), textos, resaltadas);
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
  for (const [nombre, si] of Object.entries(habil)) {
    const b = orden(nombre);
    if (b) b.disabled = !si;
  }
  $('ejemplos').disabled = enCorrida;
}

export function actualizar() {
  const { leccion, pistas } = pagina;
  const modo = leccion.modo(), total = leccion.total(), paso = leccion.paso();
  const cuatro = leccion.adyacencia4();
  const enCorrida = paso >= 1 && paso <= total;

  let estado = pagina.textoAparte ?? 'Preparado';
  if (pagina.textoAparte === null && paso >= 1) estado = leccion.textoEstado();
  $('estado').textContent = estado;
  const recuento = pagina.conPreguntas ? leccion.recuento() : '';
  const alFinal = enCorrida && paso === total && pagina.textoAparte === null;
  $('pista').textContent = alFinal ? (recuento ? recuento + ' ' : '') + pistas.salirDelFinal : '';
  $('contador').textContent = enCorrida ? `Paso ${paso} de ${total}` : '';

  const adyacencia = `${cuatro ? 4 : 8}-adyacencia`;
  const eleccion = modo > 0 ? `${NOMBRES_ALGORITMO[modo]} · ${adyacencia}` : modo < 0 ? adyacencia : 'Edición';
  document.title = modo > 0 ? `Ved — ${eleccion}` : 'Ved: etiquetado de componentes conexas';
  $('eleccion').textContent = eleccion;

  habilitar(modo, paso, total);
  for (const b of document.querySelectorAll('[data-modo]')) b.classList.toggle('elegido', Number(b.dataset.modo) === modo);
  const ady = orden('accionAdyacencia');
  ady.textContent = adyacencia;
  ady.setAttribute('aria-pressed', String(!cuatro));
  orden('accionReproducir').textContent = pagina.reproduccion.activa() ? 'Pausa' : 'Reproducir';
  orden('accionModoPregunta').setAttribute('aria-pressed', String(pagina.conPreguntas));
  orden('accionComponentes').setAttribute('aria-pressed', String(!$('panelComponentes').hidden));

  const d = $('deslizador');
  d.disabled = total === 0;
  d.max = String(Math.max(total, 1));
  d.value = String(enCorrida ? paso : paso > total ? total : 1);

  $('nota').textContent = pagina.ejemploActual ? pagina.ejemploActual.nota : '';
  history.replaceState(null, '', escribirFragmento({
    celdas: leccion.celdas(), ejemplo: pagina.ejemploActual?.nombre, modo, cuatro, paso: enCorrida ? paso : 0,
  }));
}

export function mostrar() {
  if (pagina.leccion.componentes().length === 0) pagina.resaltada = 0;
  const t0 = performance.now();
  pintar();
  performance.measure('ved:pintura', { start: t0, end: performance.now() });
  actualizar();
  actualizarComponentes();
}
