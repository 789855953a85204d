// SPDX-License-Identifier: GPL-3.0-or-later
// "Modo ejercicio": the student labels the pieces on the picture, writes the
// equivalence table and the final labels, and the core marks it. What is
// written, what it means and every message are the core's; this passes on
// clicks and keys and shows the panel.

import { $, avisar, abrirDialogo, fijar, orden, pagina, pulsado } from './estado.js';
import { mostrar } from './vista.js';
import { imagenNueva, irA, parar } from './corrida.js';

const ej = () => pagina.leccion.ejercicio(); // a view of the lesson's own attempt: never deleted here
let semilla = null; // of the last "Otro ejercicio", which the next one advances
let parElegido = -1;

const enPantalla = () => pagina.leccion.ejercicioEnPantalla();

export function mostrarEjercicio() {
  const { leccion } = pagina;
  const e = ej();
  const activo = e.activo();
  const panel = $('panelEjercicio');
  fijar(panel, 'hidden', !activo);
  const paso = leccion.paso(), total = leccion.total();
  const enCorrida = paso >= 1 && paso <= total;
  const b = orden('accionModoEjercicio');
  pulsado(b, activo);
  // With only the labeling chosen it says which choice is missing.
  fijar(b, 'disabled', enCorrida || (!activo && leccion.modo() === 0));
  if (!activo) return;
  // While the run is on screen ("Ver la solución") the attempt waits for it.
  $('cuerpoEjercicio').disabled = enCorrida;
  $('avisoSolucion').hidden = !enCorrida;
  // "N piezas" first, in bold, as the desktop's panel has it.
  const titulo = e.titulo(), corte = titulo.indexOf(' · ');
  const cuantas = document.createElement('b');
  cuantas.textContent = titulo.slice(0, corte);
  $('tituloEjercicio').replaceChildren(cuantas, titulo.slice(corte));
  $('estadoEjercicio').textContent = e.aviso();
  $('estadoEjercicio').classList.toggle('error', e.avisoEsError());
  $('notaEjercicio').textContent = e.nota();
  const fase = orden('botonFase');
  pulsado(fase, e.enFinales());
  fase.textContent = e.enFinales() ? 'Volver a las etiquetas provisionales' : 'Etiquetas finales';
  $('formularioPar').hidden = !e.usaTabla();
  $('listaPares').hidden = !e.usaTabla();
  orden('botonQuitarPar').disabled = e.pares().length === 0;
  const pares = e.pares();
  if (parElegido >= pares.length) parElegido = -1;
  $('listaPares').replaceChildren(...pares.map((texto, i) => {
    const li = document.createElement('li');
    li.textContent = texto;
    li.tabIndex = 0;
    li.classList.toggle('elegida', i === parElegido);
    const elegir = () => { parElegido = parElegido === i ? -1 : i; mostrarEjercicio(); };
    li.addEventListener('click', elegir);
    li.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); elegir(); }
      if (e.key === 'Delete') { e.preventDefault(); ej().quitarPar(i); parElegido = -1; hecho(); }
    });
    return li;
  }));
}

function hecho() {
  mostrar();
  mostrarEjercicio();
}

export function conmutar() {
  const { leccion } = pagina;
  if (ej().activo()) {
    const salir = () => { ej().salir(); hecho(); $('lienzo').focus(); };
    if (ej().hayAlgoEscrito()) abrirDialogo($('dialogoSalirEjercicio'), salir);
    else salir();
    return;
  }
  if (leccion.paso() >= 1 && leccion.paso() <= leccion.total()) return;
  parar();
  if (leccion.paso() > leccion.total()) leccion.irAlPaso(0); // the picture before the run, where the exercise goes
  if (!leccion.entrarEjercicio()) { avisar(ej().aviso()); return; }
  avisar('');
  parElegido = -1;
  hecho();
  $('lienzo').focus();
}

// Keys while the exercise is on the picture: a label typed for the piece
// chosen, Intro gives it, Supr clears it. Returns whether the key was the exercise's.
export function tecla(e) {
  if (!enPantalla() || e.ctrlKey || e.altKey || e.metaKey) return false;
  if (document.querySelector('dialog[open]') || e.target.closest?.('input, select, textarea')) return false;
  // A button or a pair in the list keeps its own keys; the run's do not reach through.
  if (e.target.closest?.('button, li')) return true;
  const x = ej();
  switch (e.key) {
    case 'Enter': x.confirmar(); break;
    case 'Delete': x.borrar(); break;
    case 'Backspace': x.borrarTecla(); break;
    case 'Escape': x.olvidarTecleado(); break;
    case 'Tab': return false;
    default:
      if (e.key.length !== 1) { e.preventDefault(); return true; } // the run's keys do not reach through
      x.teclear(e.key);
  }
  e.preventDefault();
  hecho();
  return true;
}

function otroEjercicio() {
  const { leccion } = pagina;
  const modo = leccion.modo(), cuatro = leccion.adyacencia4();
  // The next seed after the last exercise's, as the desktop proposes it.
  if (semilla !== null) $('semilla').value = String((semilla + 1) % 1000000000);
  abrirDialogo($('dialogoAleatoria'), () => {
    const d = $('densidad').value.trim(), s = $('semilla').value.trim();
    if (!/^\d{1,3}$/.test(d) || Number(d) > 100) { avisar(`La densidad «${d}» no vale: escriba un número entero de 0 a 100.`); return; }
    if (!/^\d{1,10}$/.test(s) || Number(s) > 4294967295) { avisar(`La semilla «${s}» no vale: escriba un número entero de 0 a 4294967295.`); return; }
    semilla = Number(s);
    imagenNueva(() => {
      leccion.aleatoria(semilla, Number(d));
      leccion.elegir(modo, cuatro);
      leccion.entrarEjercicio();
      ej().anunciarOtro(semilla);
    });
    parElegido = -1;
    mostrarEjercicio();
  });
}

function guardarCorreccion() {
  const ahora = new Date();
  const dos = (n) => String(n).padStart(2, '0');
  const fecha = `${ahora.getFullYear()}-${dos(ahora.getMonth() + 1)}-${dos(ahora.getDate())} ${dos(ahora.getHours())}:${dos(ahora.getMinutes())}`;
  const nombre = pagina.ejemploActual?.nombre ?? 'imagen';
  const texto = ej().informe(pagina.ejemploActual ? `${nombre}.pbm` : 'sin nombre', fecha);
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([texto], { type: 'text/plain;charset=utf-8' }));
  a.download = `${nombre}-correccion.txt`;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  hecho();
}

// The exercise's commands, by the desktop's names.
export const ORDENES_EJERCICIO = {
  accionModoEjercicio: conmutar,
  botonFase: () => { ej().cambiarFase(!ej().enFinales()); hecho(); $('lienzo').focus(); },
  botonQuitarPar: () => { ej().quitarPar(parElegido); parElegido = -1; hecho(); },
  botonComprobar: () => { ej().comprobar(); hecho(); },
  botonVerSolucion: () => {
    const paso = ej().pasoSolucion();
    if (paso > 0) irA(paso);
    mostrarEjercicio();
  },
  botonVolverEjercicio: () => { parar(); irA(0); mostrarEjercicio(); $('lienzo').focus(); },
  botonOtroEjercicio: otroEjercicio,
  botonGuardarCorreccion: guardarCorreccion,
};

export function conectarEjercicio(canvas) {
  canvas.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || !enPantalla()) return;
    const { x, y } = pagina.lienzo.posicion(e);
    if (pagina.leccion.clicEjercicio(x, y)) hecho();
  });
  $('formularioPar').addEventListener('submit', (e) => {
    e.preventDefault();
    if (ej().anadirPar($('entradaPar').value)) $('entradaPar').value = '';
    hecho();
  });
}
