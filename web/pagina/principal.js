// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, wires the buttons, keys and settings to the
// commands, and opens the lesson the link carries.

import cargarVed from './ved.mjs';
import { Lienzo } from './lienzo.js';
import { ordenDeTecla } from './teclas.js';
import { $, avisar, orden, pagina } from './estado.js';
import { mostrar, mostrarContorno, pantallaDeLaPagina, pintar } from './vista.js';
import * as corrida from './corrida.js';
import * as imagenes from './imagenes.js';
import { aplicarFragmento, compartir } from './vinculo.js';
import { conectarRaton } from './raton.js';
import { adornarLeccion, iniciarVer, ordenesVer } from './ver.js';
import { conmutarLeccion, leerAjustesLeccion, mostrarLeccion } from './leccion.js';
import { ORDENES_SALTOS, mostrarSaltos } from './saltos.js';
import * as ejercicio from './ejercicio.js';

const conModo = (modo) => () => corrida.elegir(modo, pagina.leccion.adyacencia4());

const ORDENES = {
  accionEditar: corrida.editar,
  accionEtiquetar: conModo(-1),
  accionSecuencias: conModo(1),
  accionArbolesBinarios: conModo(2),
  accionMATs: conModo(3),
  accionArbolesCuaternarios: conModo(4),
  accionAdyacencia: () => corrida.elegir(pagina.leccion.modo(), !pagina.leccion.adyacencia4()),
  accionPasoSiguiente: corrida.pasoSiguiente,
  accionTerminar: () => corrida.irA(pagina.leccion.total()),
  accionPasoAnterior: () => corrida.irA(pagina.leccion.paso() - 1),
  accionReiniciar: () => corrida.irA(1),
  accionIrAlPaso: corrida.irAlPasoPedido,
  accionReproducir: corrida.reproducir,
  accionInterrumpir: corrida.interrumpir,
  accionDeshacer: () => corrida.imagenNueva(() => pagina.leccion.deshacer()),
  accionRehacer: () => corrida.imagenNueva(() => pagina.leccion.rehacer()),
  accionModoPregunta: corrida.conmutarPreguntas,
  accionExportarImagen: imagenes.exportarImagen,
  accionComponentes: () => {
    $('panelComponentes').hidden = !$('panelComponentes').hidden;
    localStorage.setItem('ved.componentes', $('panelComponentes').hidden ? '0' : '1');
    pagina.listaLlena = false;
    mostrar();
  },
  accionImprimir: () => window.print(),
  // The sheet's module comes on first use: most lessons never print one.
  accionHojaEjercicios: async () => (await import('./hojas.js')).hojaPedida(),
  accionAbrir: () => $('archivo').click(),
  accionGuardar: imagenes.guardar,
  accionBorrarImagen: () => corrida.imagenNueva(() => pagina.leccion.borrar()),
  accionInvertirImagen: () => corrida.imagenNueva(() => pagina.leccion.invertir()),
  accionImagenAleatoria: imagenes.aleatoriaPedida,
  compartir,
  ...ordenesVer,
  accionLeccion: conmutarLeccion,
  ...ORDENES_SALTOS,
  ...ejercicio.ORDENES_EJERCICIO,
};

// A command of the user's: a step command of theirs stops playing first.
function ejecutar(nombre) {
  const b = orden(nombre);
  if (b && b.disabled) return;
  if (pagina.reproduccion.antesDeOrden(nombre, false)) corrida.parar();
  ORDENES[nombre]?.();
}

function tecla(e) {
  if (pagina.leccion.pasoPendiente() && e.key === 'Escape') { e.preventDefault(); corrida.saltarPregunta(); return; }
  if (ejercicio.tecla(e)) return;
  if (document.querySelector('dialog[open]') || e.target.closest?.('input, select, textarea')) return;
  const r = ordenDeTecla(e);
  if (!r) return;
  e.preventDefault();
  if (r.velocidad) {
    $('velocidad').value = r.velocidad;
    corrida.cambiarVelocidad();
  } else {
    ejecutar(r.orden);
  }
}

// The lesson laid out for the page's width; the one on screen, if any, goes on in it.
function crearLeccion() {
  const [ancho, alto] = pantallaDeLaPagina();
  const nueva = new pagina.modulo.Leccion(ancho, alto);
  const vieja = pagina.leccion;
  if (vieja) {
    nueva.ponerCeldas(vieja.celdas());
    if (vieja.modo() !== 0) nueva.elegir(vieja.modo(), vieja.adyacencia4());
    if (vieja.paso() > 0) nueva.irAlPaso(vieja.paso());
    nueva.heredarEjercicio(vieja);
    vieja.delete();
  }
  pagina.leccion = nueva;
  pagina.leccion.pantalla = pantallaDeLaPagina();
}

function siCambiaLaDisposicion() {
  if (pantallaDeLaPagina() !== pagina.leccion.pantalla) { crearLeccion(); adornarLeccion(pagina.leccion); mostrar(); }
}

function leerAjustes() {
  const disposicion = localStorage.getItem('ved.disposicion');
  if (['auto', 'grande', 'pequena'].includes(disposicion)) $('disposicion').value = disposicion;
  pagina.conPreguntas = localStorage.getItem('ved.preguntas') === '1';
  $('panelComponentes').hidden = localStorage.getItem('ved.componentes') !== '1';
  const velocidad = localStorage.getItem('ved.velocidad');
  if (['lenta', 'normal', 'rapida'].includes(velocidad)) $('velocidad').value = velocidad;
  pagina.reproduccion.ponerVelocidad($('velocidad').value);
  leerAjustesLeccion();
}

// What the page shows beside the picture follows every showing of the
// lesson, which writes the status bar (and opens or closes the question):
// the lesson panel, which jumps lead somewhere, the exercise.
function alMostrar() { mostrarLeccion(); mostrarSaltos(); ejercicio.mostrarEjercicio(); mostrarContorno(); }

function seguirLoMostrado() {
  const observador = new MutationObserver(alMostrar);
  observador.observe(document.querySelector('footer.estado'), { childList: true, characterData: true, subtree: true });
  observador.observe($('pregunta'), { attributes: true, attributeFilter: ['hidden'] });
  alMostrar();
}

function conectar() {
  $('pregunta').addEventListener('submit', (e) => { e.preventDefault(); corrida.responder(); });
  $('saltarPregunta').addEventListener('click', corrida.saltarPregunta);
  for (const b of document.querySelectorAll('button[data-orden]')) b.addEventListener('click', () => ejecutar(b.dataset.orden));
  $('velocidad').addEventListener('change', corrida.cambiarVelocidad);
  $('disposicion').addEventListener('change', () => {
    localStorage.setItem('ved.disposicion', $('disposicion').value);
    siCambiaLaDisposicion();
    $('lienzo').focus();
  });
  $('deslizador').addEventListener('input', () => {
    if (pagina.reproduccion.antesDeOrden('accionIrAlPaso', false)) corrida.parar();
    corrida.irA(Number($('deslizador').value));
  });
  $('ejemplos').addEventListener('change', async () => {
    const nombre = $('ejemplos').value;
    $('ejemplos').value = '';
    if (!nombre) return;
    corrida.parar();
    const motivo = await imagenes.cargarEjemplo(nombre);
    if (motivo) { avisar(motivo); return; }
    pagina.textoAparte = null;
    avisar('');
    mostrar();
  });
  $('archivo').addEventListener('change', () => {
    const a = $('archivo').files[0];
    $('archivo').value = '';
    if (a) imagenes.abrirArchivo(a);
  });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    const a = e.dataTransfer?.files?.[0];
    if (a && pagina.leccion.paso() === 0) imagenes.abrirArchivo(a);
  });
  document.addEventListener('keydown', tecla);
  conectarRaton($('lienzo'));
  ejercicio.conectarEjercicio($('lienzo'));
  window.addEventListener('hashchange', async () => { await aplicarFragmento(location.hash); mostrar(); });
  window.addEventListener('resize', siCambiaLaDisposicion);
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener?.('change', pintar);
}

async function iniciar() {
  try {
    pagina.modulo = await cargarVed();
  } catch {
    $('estado').textContent = 'No se ha podido cargar Ved en este navegador.';
    return;
  }
  pagina.lienzo = new Lienzo($('lienzo'));
  pagina.reproduccion = new pagina.modulo.Reproduccion();
  pagina.pistas = pagina.modulo.pistas();
  leerAjustes();
  crearLeccion();
  await imagenes.cargarEjemplos();
  conectar();
  iniciarVer();
  await aplicarFragmento(location.hash);
  mostrar();
  seguirLoMostrado();
  document.body.dataset.listo = '1';
  $('lienzo').focus();
  calentar();
}

// The browser compiles the page's code and the core's fully only once they
// have run a few times, and their first runs take several frames: while the
// page is idle after loading, the step on screen is taken again and shown a
// few times, just as it is, with what follows it beside the picture, painted
// whole and in part, so that the first keys answer as fast as the later ones.
function calentar(veces = 8) {
  if (veces === 0) return;
  const ocioso = window.requestIdleCallback ?? ((f) => setTimeout(f, 20));
  ocioso(() => {
    const { leccion } = pagina;
    const paso = leccion.paso();
    if (paso >= 1 && paso <= leccion.total() && !leccion.pasoPendiente()) leccion.irAlPaso(paso);
    if (veces % 2) pagina.lienzo.invalidar();
    else pagina.lienzo.ensuciar();
    mostrar();
    alMostrar();
    calentar(veces - 1);
  });
}

iniciar();
