// SPDX-License-Identifier: GPL-3.0-or-later
// The page: wires the buttons, keys, mouse and the link to the lesson in the
// core, and shows its picture and texts.

import cargarVed from './ved.mjs';
import { Lienzo } from './lienzo.js';
import { leerFragmento, escribirFragmento } from './enlace.js';
import { leerPng } from './png.js';
import { ordenDeTecla } from './teclas.js';
import { SIN_COMPONENTES, llenarLista, vaciarLista, marcarFila } from './componentes.js';

const PANTALLA_GRANDE = [1280, 1024];
const PANTALLA_PEQUENA = [800, 600];
const INTERVALOS = { lenta: 1000, normal: 333, rapida: 100 };
const PISTA_FINAL = 'Pulse «Paso siguiente» para volver a la imagen sin etiquetas.';
const NOMBRES_ALGORITMO = { 1: 'Secuencias', 2: 'Árboles binarios', 3: 'MATs', 4: 'Árboles cuaternarios' };

const $ = (id) => document.getElementById(id);
const orden = (nombre) => document.querySelector(`[data-orden="${nombre}"]`);

let modulo, leccion, lienzo;
let ejemplos = [];          // { nombre, titulo, nota }
let ejemploActual = null;   // the example on screen, while it is not edited
let reloj = null;           // "Reproducir"
let textoAparte = null;     // a message that takes the status line until the next change
let arrastre = null;        // the mouse button of a stroke in progress
let conPreguntas = false;   // "Modo pregunta"
let preguntaPendiente = 0;  // the step whose question waits for an answer
let resaltada = 0;          // the final label whose cells the picture marks
let listaLlena = false;

function pantallaDeLaPagina() {
  const elegida = $('disposicion').value;
  if (elegida === 'grande') return PANTALLA_GRANDE;
  if (elegida === 'pequena') return PANTALLA_PEQUENA;
  return window.innerWidth >= 1040 ? PANTALLA_GRANDE : PANTALLA_PEQUENA;
}

function avisar(texto) {
  const a = $('aviso');
  a.textContent = texto;
  a.hidden = !texto;
}

// ---- Showing the lesson ---------------------------------------------------------

function pintar() {
  lienzo.dimensionar(leccion.ancho(), leccion.alto());
  const textos = leccion.textos();
  lienzo.pintar(leccion.ordenes(), textos);
  if (resaltada) lienzo.resaltar(leccion.celdasDe(resaltada));
}

// The "Componentes" list follows the final hold; anywhere else it says when it fills.
function actualizarComponentes() {
  if ($('panelComponentes').hidden) return;
  const lista = leccion.componentes();
  if (lista.length === 0) {
    if (listaLlena) { vaciarLista($('tablaComponentes')); listaLlena = false; resaltada = 0; }
    $('resumenComponentes').textContent = SIN_COMPONENTES;
    return;
  }
  if (listaLlena) return;
  listaLlena = true;
  resaltada = 0;
  $('resumenComponentes').textContent = `Componentes: ${lista.length}. Elija una para verla en la imagen.`;
  llenarLista($('tablaComponentes'), lista, (etiqueta) => {
    resaltada = resaltada === etiqueta ? 0 : etiqueta;
    marcarFila($('tablaComponentes'), resaltada);
    pintar();
  });
}

function actualizar() {
  const modo = leccion.modo(), total = leccion.total(), paso = leccion.paso();
  const cuatro = leccion.adyacencia4();
  const enCorrida = paso >= 1 && paso <= total;
  const terminada = total > 0 && paso === total + 1;

  let estado = textoAparte ?? 'Preparado';
  if (textoAparte === null && paso >= 1) estado = leccion.textoEstado();
  $('estado').textContent = estado;
  const recuento = conPreguntas ? leccion.recuento() : '';
  $('pista').textContent = enCorrida && paso === total && textoAparte === null ? (recuento ? recuento + ' ' : '') + PISTA_FINAL : '';
  $('contador').textContent = enCorrida ? `Paso ${paso} de ${total}` : '';

  const eleccion = modo > 0 ? `${NOMBRES_ALGORITMO[modo]} · ${cuatro ? 4 : 8}-adyacencia` : modo < 0 ? `${cuatro ? 4 : 8}-adyacencia` : 'Edición';
  document.title = modo > 0 ? `Ved — ${eleccion}` : 'Ved: etiquetado de componentes conexas';
  $('eleccion').textContent = eleccion;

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
    accionReproducir: modo > 0 && (paso < total || reloj !== null),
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
  for (const b of document.querySelectorAll('[data-modo]')) b.classList.toggle('elegido', Number(b.dataset.modo) === modo);
  const ady = orden('accionAdyacencia');
  ady.textContent = cuatro ? '4-adyacencia' : '8-adyacencia';
  ady.setAttribute('aria-pressed', String(!cuatro));
  orden('accionReproducir').textContent = reloj ? 'Pausa' : 'Reproducir';
  orden('accionModoPregunta').setAttribute('aria-pressed', String(conPreguntas));
  orden('accionComponentes').setAttribute('aria-pressed', String(!$('panelComponentes').hidden));

  const d = $('deslizador');
  d.disabled = total === 0;
  d.max = String(Math.max(total, 1));
  d.value = String(enCorrida ? paso : paso > total ? total : 1);

  $('nota').textContent = ejemploActual ? ejemploActual.nota : '';
  history.replaceState(null, '', escribirFragmento({
    celdas: leccion.celdas(), ejemplo: ejemploActual?.nombre, modo, cuatro, paso: enCorrida ? paso : 0,
  }));
}

function mostrar() {
  if (leccion.componentes().length === 0) resaltada = 0;
  pintar();
  actualizar();
  actualizarComponentes();
}

// ---- Commands ---------------------------------------------------------------------

function cerrarPregunta() {
  preguntaPendiente = 0;
  $('pregunta').hidden = true;
}

function irA(n, veredicto = '') {
  cerrarPregunta();
  $('veredicto').textContent = veredicto;
  textoAparte = null;
  leccion.irAlPaso(n);
  if (reloj && leccion.paso() >= leccion.total()) parar();
  mostrar();
}

function parar() {
  clearInterval(reloj);
  reloj = null;
}

function reproducir() {
  if (reloj) { parar(); actualizar(); return; }
  if (leccion.modo() <= 0) return;
  if (leccion.paso() >= leccion.total()) irA(1); // from the start again
  reloj = setInterval(() => irA(leccion.paso() + 1), INTERVALOS[$('velocidad').value]);
  actualizar();
}

function pasoSiguiente() {
  const p = leccion.paso(), m = leccion.total();
  if (leccion.modo() <= 0) return;
  const destino = p > m ? 1 : p + 1;
  if (conPreguntas && !preguntaPendiente && destino <= m) {
    const texto = leccion.pregunta(destino);
    if (texto) {
      if (reloj) { parar(); actualizar(); }
      preguntaPendiente = destino;
      $('textoPregunta').textContent = texto;
      $('avisoPregunta').textContent = 'Escriba la etiqueta y pulse Intro (Esc: saltar).';
      $('respuesta').value = '';
      $('pregunta').hidden = false;
      $('respuesta').focus();
      return;
    }
  }
  if (preguntaPendiente) return; // the question waits for its answer
  irA(destino);
}

function responder() {
  const destino = preguntaPendiente;
  if (!destino) return;
  const texto = $('respuesta').value.trim();
  if (!/^\d{1,6}$/.test(texto)) {
    $('avisoPregunta').textContent = `«${texto}» no es una etiqueta: escriba un número entero positivo.`;
    return;
  }
  irA(destino, leccion.responder(destino, Number(texto)));
  $('lienzo').focus();
}

function saltarPregunta() {
  const destino = preguntaPendiente;
  if (!destino) return;
  leccion.saltar(destino);
  irA(destino);
  $('lienzo').focus();
}

function exportarImagen() {
  $('lienzo').toBlob((b) => {
    if (!b) { avisar('No se ha podido crear la imagen PNG.'); return; }
    const a = document.createElement('a');
    a.href = URL.createObjectURL(b);
    a.download = (ejemploActual?.nombre ?? 'imagen') + (leccion.paso() > 0 ? `-paso-${leccion.paso()}` : '') + '.png';
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }, 'image/png');
}

function elegir(modo, cuatro) {
  parar();
  cerrarPregunta();
  $('veredicto').textContent = '';
  textoAparte = null;
  leccion.elegir(modo, cuatro);
  mostrar();
}

function interrumpir() {
  if (leccion.modo() <= 0) return;
  parar();
  leccion.elegir(-1, leccion.adyacencia4());
  textoAparte = 'Etiquetado interrumpido: elija un algoritmo para empezar otra vez.';
  mostrar();
}

function imagenNueva(cambiar, ejemplo = null) {
  parar();
  cerrarPregunta();
  $('veredicto').textContent = '';
  textoAparte = null;
  cambiar();
  ejemploActual = ejemplo;
  avisar('');
  mostrar();
}

function abrirDialogo(dialogo, alAceptar) {
  dialogo.returnValue = '';
  dialogo.onclose = () => { if (dialogo.returnValue === 'aceptar') alAceptar(); $('lienzo').focus(); };
  dialogo.showModal();
}

function irAlPasoPedido() {
  const m = leccion.total();
  if (m === 0) return;
  $('textoPaso').textContent = `Paso (de 1 a ${m}):`;
  const n = $('numeroPaso');
  n.max = String(m);
  n.value = String(Math.max(1, Math.min(leccion.paso(), m)));
  abrirDialogo($('dialogoPaso'), () => {
    const v = Number(n.value);
    if (!Number.isInteger(v) || v < 1 || v > m) { avisar(`El paso debe ser un número de 1 a ${m}.`); return; }
    avisar('');
    irA(v);
  });
}

function aleatoriaPedida() {
  abrirDialogo($('dialogoAleatoria'), () => {
    const d = $('densidad').value.trim(), s = $('semilla').value.trim();
    if (!/^\d{1,3}$/.test(d) || Number(d) > 100) { avisar(`La densidad «${d}» no vale: escriba un número entero de 0 a 100.`); return; }
    if (!/^\d{1,10}$/.test(s) || Number(s) > 4294967295) { avisar(`La semilla «${s}» no vale: escriba un número entero de 0 a 4294967295.`); return; }
    imagenNueva(() => leccion.aleatoria(Number(s), Number(d)));
  });
}

async function abrirArchivo(archivo) {
  if (archivo.size > 1 << 20) { avisar(`No se puede abrir «${archivo.name}»: es demasiado grande para ser una imagen de 32 × 32.`); return; }
  const bytes = new Uint8Array(await archivo.arrayBuffer());
  if (/\.png$/i.test(archivo.name) || (bytes[0] === 0x89 && bytes[1] === 0x50)) {
    const r = await leerPng(archivo);
    if (r.error) { avisar(`No se puede abrir «${archivo.name}»: ${r.error}.`); return; }
    imagenNueva(() => leccion.abrirCeldas(r.celdas));
    return;
  }
  const motivo = leccion.abrir(archivo.name, bytes);
  if (motivo) { avisar(motivo); return; }
  imagenNueva(() => {});
}

function guardar() {
  const bytes = leccion.guardar('imagen.ved');
  const datos = Uint8Array.from(bytes, (c) => c.charCodeAt(0));
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([datos], { type: 'application/octet-stream' }));
  a.download = (ejemploActual?.nombre ?? 'imagen') + '.ved';
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

function compartir() {
  const enlace = location.href;
  $('enlace').value = enlace;
  navigator.clipboard?.writeText(enlace).then(
    () => { $('textoCompartir').textContent = 'Enlace copiado; también puede copiarlo de aquí:'; },
    () => { $('textoCompartir').textContent = 'Copie el enlace de lo que se ve ahora:'; });
  $('dialogoCompartir').showModal();
  $('enlace').select();
}

// The example's bytes, or { motivo } when there is no such example.
async function leerEjemplo(nombre) {
  const e = ejemplos.find((x) => x.nombre === nombre);
  if (!e) return { motivo: `No hay ningún ejemplo «${nombre}».` };
  try {
    const r = await fetch(`ejemplos/${e.nombre}.pbm`);
    if (r.ok) return { ejemplo: e, bytes: new Uint8Array(await r.arrayBuffer()) };
  } catch {
    // told below, as a file that cannot be opened
  }
  return { motivo: `No se puede abrir el ejemplo «${nombre}».` };
}

async function cargarEjemplo(nombre) {
  const r = await leerEjemplo(nombre);
  if (r.motivo) return r.motivo;
  const motivo = leccion.abrir(`${r.ejemplo.nombre}.pbm`, r.bytes);
  if (motivo) return motivo;
  ejemploActual = r.ejemplo;
  return '';
}

const ORDENES = {
  accionEditar: () => { parar(); textoAparte = null; leccion.editar(); mostrar(); },
  accionEtiquetar: () => elegir(-1, leccion.adyacencia4()),
  accionSecuencias: () => elegir(1, leccion.adyacencia4()),
  accionArbolesBinarios: () => elegir(2, leccion.adyacencia4()),
  accionMATs: () => elegir(3, leccion.adyacencia4()),
  accionArbolesCuaternarios: () => elegir(4, leccion.adyacencia4()),
  accionAdyacencia: () => elegir(leccion.modo(), !leccion.adyacencia4()),
  accionPasoSiguiente: pasoSiguiente,
  accionTerminar: () => irA(leccion.total()),
  accionPasoAnterior: () => irA(leccion.paso() - 1),
  accionReiniciar: () => irA(1),
  accionIrAlPaso: irAlPasoPedido,
  accionReproducir: reproducir,
  accionInterrumpir: () => { cerrarPregunta(); interrumpir(); },
  accionDeshacer: () => imagenNueva(() => leccion.deshacer()),
  accionRehacer: () => imagenNueva(() => leccion.rehacer()),
  accionModoPregunta: () => {
    conPreguntas = !conPreguntas;
    localStorage.setItem('ved.preguntas', conPreguntas ? '1' : '0');
    if (!conPreguntas) cerrarPregunta();
    actualizar();
  },
  accionExportarImagen: exportarImagen,
  accionComponentes: () => {
    $('panelComponentes').hidden = !$('panelComponentes').hidden;
    localStorage.setItem('ved.componentes', $('panelComponentes').hidden ? '0' : '1');
    listaLlena = false;
    mostrar();
  },
  accionImprimir: () => window.print(),
  accionAbrir: () => $('archivo').click(),
  accionGuardar: guardar,
  accionBorrarImagen: () => imagenNueva(() => leccion.borrar()),
  accionInvertirImagen: () => imagenNueva(() => leccion.invertir()),
  accionImagenAleatoria: aleatoriaPedida,
  compartir,
};

function ejecutar(nombre) {
  const b = orden(nombre);
  if (b && b.disabled) return;
  ORDENES[nombre]?.();
}

function tecla(e) {
  if (preguntaPendiente && e.key === 'Escape') { e.preventDefault(); saltarPregunta(); return; }
  if (document.querySelector('dialog[open]') || e.target.closest?.('input, select, textarea')) return;
  const r = ordenDeTecla(e);
  if (!r) return;
  e.preventDefault();
  if (r.velocidad) {
    $('velocidad').value = r.velocidad;
    cambiarVelocidad();
  } else {
    ejecutar(r.orden);
  }
}

function cambiarVelocidad() {
  localStorage.setItem('ved.velocidad', $('velocidad').value);
  if (reloj) { parar(); reproducir(); }
}

// ---- Mouse and touch ------------------------------------------------------------------

function ratonBoton(e) {
  if (e.pointerType === 'touch' || e.pointerType === 'pen') return $('pintarFondo').checked ? 1 : 0;
  return e.button === 2 ? 1 : 0;
}

function conectarRaton(canvas) {
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 && e.button !== 2) return;
    canvas.focus();
    if (leccion.modo() !== 0) return;
    arrastre = ratonBoton(e);
    canvas.setPointerCapture(e.pointerId);
    const { x, y } = lienzo.posicion(e);
    leccion.raton(0, arrastre, x, y);
    ejemploActual = null;
    pintar();
  });
  canvas.addEventListener('pointermove', (e) => {
    if (arrastre === null) return;
    const { x, y } = lienzo.posicion(e);
    leccion.raton(1, arrastre, x, y);
    pintar();
  });
  const soltar = (e) => {
    if (arrastre === null) return;
    const { x, y } = lienzo.posicion(e);
    leccion.raton(2, arrastre, x, y);
    arrastre = null;
    mostrar();
  };
  canvas.addEventListener('pointerup', soltar);
  canvas.addEventListener('pointercancel', soltar);
}

// ---- The link ---------------------------------------------------------------------

// Everything a link asks for is tried first on a lesson of its own, so a
// broken one leaves the page, its history included, as it was.
async function aplicarFragmento(fragmento) {
  const f = leerFragmento(fragmento);
  if (f.error) { avisar(f.error); return false; }
  if (Object.keys(f).length === 0) return true;
  let ejemplo = null;
  if (f.ejemplo !== undefined) {
    ejemplo = await leerEjemplo(f.ejemplo);
    if (ejemplo.motivo) { avisar(`El enlace no es válido: ${ejemplo.motivo.replace(/^No hay/, 'no hay')}`); return false; }
  }
  const cuatro = f.cuatro ?? leccion.adyacencia4();
  const aplicar = (destino) => {
    if (ejemplo) {
      const motivo = destino.abrir(`${ejemplo.ejemplo.nombre}.pbm`, ejemplo.bytes);
      if (motivo) return `El enlace no es válido: ${motivo}`;
    } else if (f.imagen !== undefined) {
      destino.abrirCeldas(f.imagen);
    } else if (destino !== leccion) {
      destino.ponerCeldas(leccion.celdas());
    }
    if (f.modo !== undefined) destino.elegir(f.modo, cuatro);
    else if (f.cuatro !== undefined) destino.elegir(-1, cuatro);
    if (f.paso) {
      const m = destino.total();
      if (f.paso > m) return `El enlace no es válido: el paso ${f.paso} no existe; este etiquetado tiene ${m} pasos.`;
      destino.irAlPaso(f.paso);
    }
    return '';
  };
  const [ancho, alto] = pantallaDeLaPagina();
  const prueba = new modulo.Leccion(ancho, alto);
  const motivo = aplicar(prueba);
  prueba.delete();
  if (motivo) { avisar(motivo); return false; }
  parar();
  cerrarPregunta();
  aplicar(leccion);
  if (ejemplo) ejemploActual = ejemplo.ejemplo;
  else if (f.imagen !== undefined) ejemploActual = null;
  textoAparte = null;
  avisar('');
  return true;
}

// ---- Start ------------------------------------------------------------------------

function crearLeccion() {
  const [ancho, alto] = pantallaDeLaPagina();
  const nueva = new modulo.Leccion(ancho, alto);
  if (leccion) {
    // The layout changed with the page's width: the same lesson in the other one.
    nueva.ponerCeldas(leccion.celdas());
    if (leccion.modo() !== 0) nueva.elegir(leccion.modo(), leccion.adyacencia4());
    if (leccion.paso() > 0) nueva.irAlPaso(leccion.paso());
    leccion.delete();
  }
  leccion = nueva;
  leccion.pantalla = pantallaDeLaPagina();
}

async function cargarEjemplos() {
  try {
    const r = await fetch('ejemplos/ejemplos.txt');
    if (!r.ok) return;
    for (const linea of (await r.text()).split('\n')) {
      if (linea.startsWith('#') || !linea.includes('|')) continue;
      const [nombre, titulo, nota] = linea.split('|');
      ejemplos.push({ nombre, titulo, nota: nota ?? '' });
      const o = document.createElement('option');
      o.value = nombre;
      o.textContent = titulo;
      $('ejemplos').append(o);
    }
  } catch {
    // Without the list the page still works; the menu stays empty.
  }
}

async function iniciar() {
  try {
    modulo = await cargarVed();
  } catch {
    $('estado').textContent = 'No se ha podido cargar Ved en este navegador.';
    return;
  }
  lienzo = new Lienzo($('lienzo'));
  const disposicion = localStorage.getItem('ved.disposicion');
  if (['auto', 'grande', 'pequena'].includes(disposicion)) $('disposicion').value = disposicion;
  crearLeccion();
  await cargarEjemplos();

  conPreguntas = localStorage.getItem('ved.preguntas') === '1';
  $('panelComponentes').hidden = localStorage.getItem('ved.componentes') !== '1';
  $('pregunta').addEventListener('submit', (e) => { e.preventDefault(); responder(); });
  $('saltarPregunta').addEventListener('click', saltarPregunta);
  const velocidad = localStorage.getItem('ved.velocidad');
  if (velocidad in INTERVALOS) $('velocidad').value = velocidad;

  for (const b of document.querySelectorAll('button[data-orden]')) b.addEventListener('click', () => ejecutar(b.dataset.orden));
  $('velocidad').addEventListener('change', cambiarVelocidad);
  $('disposicion').addEventListener('change', () => {
    localStorage.setItem('ved.disposicion', $('disposicion').value);
    if (pantallaDeLaPagina() !== leccion.pantalla) { crearLeccion(); mostrar(); }
    $('lienzo').focus();
  });
  $('deslizador').addEventListener('input', () => irA(Number($('deslizador').value)));
  $('ejemplos').addEventListener('change', async () => {
    const nombre = $('ejemplos').value;
    $('ejemplos').value = '';
    if (!nombre) return;
    parar();
    const motivo = await cargarEjemplo(nombre);
    if (motivo) { avisar(motivo); return; }
    textoAparte = null;
    avisar('');
    mostrar();
  });
  $('archivo').addEventListener('change', () => {
    const a = $('archivo').files[0];
    $('archivo').value = '';
    if (a) abrirArchivo(a);
  });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    const a = e.dataTransfer?.files?.[0];
    if (a && leccion.paso() === 0) abrirArchivo(a);
  });
  document.addEventListener('keydown', tecla);
  conectarRaton($('lienzo'));
  window.addEventListener('hashchange', async () => { await aplicarFragmento(location.hash); mostrar(); });
  window.addEventListener('resize', () => {
    if (pantallaDeLaPagina() !== leccion.pantalla) { crearLeccion(); mostrar(); }
  });
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener?.('change', pintar);

  await aplicarFragmento(location.hash);
  mostrar();
  document.body.dataset.listo = '1';
  $('lienzo').focus();
}

iniciar();
