// SPDX-License-Identifier: GPL-3.0-or-later
// "Hoja de ejercicios…": the desktop's dialog, then the sheet's pages as the
// core lays them out and draws them (one page per image to label by hand,
// then one page of solutions per image). Each page is played on a canvas and
// kept as a PNG; the sheet view shows them, prints them on A4 (the browser's
// print makes the PDF) and offers each page as a download.

import { $, avisar, abrirDialogo, pagina } from './estado.js';
import { Lienzo } from './lienzo.js';
import { mostrar } from './vista.js';

let hoja = null; // the core's sheet, made once
let tanda = 0; // grows with every sheet asked for: a sheet still being drawn stops when another comes
let paginas = []; // the object URLs of the pages shown

function medidor() {
  const ctx = new OffscreenCanvas(1, 1).getContext('2d');
  const fuentes = new Map();
  return (texto, altura, negrita) => {
    const clave = negrita ? -altura : altura;
    let f = fuentes.get(clave);
    if (!f) { f = `${negrita ? 'bold ' : ''}${altura}px sans-serif`; fuentes.set(clave, f); }
    if (ctx.font !== f) ctx.font = f;
    return Math.ceil(ctx.measureText(texto).width);
  };
}

// The heading in bold, as the desktop writes it, at the core's places.
function escribirTitulo(lienzo, renglones) {
  const { ctx, escala } = lienzo;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.textBaseline = 'alphabetic';
  ctx.fillStyle = '#000000';
  for (const { x, y, altura, texto } of renglones) {
    ctx.font = `bold ${altura * escala}px sans-serif`;
    const m = ctx.measureText(texto);
    ctx.fillText(texto, Math.round(x * escala), Math.round(y * escala) + (m.fontBoundingBoxAscent ?? m.actualBoundingBoxAscent));
  }
}

function soltarPaginas() {
  for (const u of paginas) URL.revokeObjectURL(u);
  paginas = [];
  $('paginasHoja').replaceChildren();
}

export function cerrarHoja() {
  tanda++;
  soltarPaginas();
  document.body.classList.remove('con-hoja');
  $('vistaHoja').dataset.listo = '0';
  if ($('vistaHoja').open) $('vistaHoja').close();
}

export function hojaPedida() {
  const { leccion } = pagina;
  // As the desktop: the algorithm and the adjacency on screen, sequences when none is chosen.
  const modo = leccion.modo() > 0 ? leccion.modo() : 1;
  $('hojaAlgoritmo').value = String(modo);
  $('hojaAdyacencia').value = leccion.adyacencia4() ? '4' : '8';
  abrirDialogo($('dialogoHojaEjercicios'), () => {
    hoja ??= new pagina.modulo.Hoja();
    const motivo = hoja.preparar(Number($('hojaAlgoritmo').value), $('hojaAdyacencia').value === '4',
      $('hojaCantidad').value, $('hojaDensidad').value, $('hojaSemilla').value, $('hojaSoloActual').checked,
      leccion.celdas(), pagina.ejemploActual ? `${pagina.ejemploActual.nombre}.pbm` : '');
    if (motivo) { avisar(motivo); return; }
    avisar('');
    mostrarHoja();
  });
}

async function mostrarHoja() {
  const mia = ++tanda;
  soltarPaginas();
  const n = hoja.paginas(), e = hoja.ejercicios();
  const lista = $('paginasHoja');
  $('tituloHoja').textContent = `Hoja de ejercicios: ${e} ${e === 1 ? 'ejercicio' : 'ejercicios'}, ${n} páginas`;
  $('vistaHoja').dataset.listo = '0';
  document.body.classList.add('con-hoja');
  if (!$('vistaHoja').open) $('vistaHoja').showModal();
  const canvas = document.createElement('canvas');
  const lienzo = new Lienzo(canvas);
  lienzo.zoom = 1 / (window.devicePixelRatio || 1); // the page's own pixels, whatever the screen
  lienzo.dimensionar(hoja.ancho(), hoja.alto(), [0, 0]);
  const medir = medidor();
  for (let k = 0; k < n; k++) {
    $('progresoHoja').textContent = `Preparando la página ${k + 1} de ${n}…`;
    hoja.dibujar(k, medir);
    const cuadricula = hoja.cuadricula();
    lienzo.invalidar();
    lienzo.pintar(hoja.ordenes(), hoja.textos());
    escribirTitulo(lienzo, hoja.titulo());
    const blob = await new Promise((hecho) => canvas.toBlob(hecho, 'image/png'));
    if (mia !== tanda) return; // closed, or another sheet asked for meanwhile
    if (!blob) { avisar('No se ha podido crear la imagen PNG.'); cerrarHoja(); return; }
    const url = URL.createObjectURL(blob);
    paginas.push(url);
    const figura = document.createElement('figure');
    const img = document.createElement('img');
    img.src = url;
    img.alt = hoja.descripcion(k);
    img.width = hoja.ancho();
    img.height = hoja.alto();
    img.dataset.pagina = String(k + 1);
    img.dataset.cuadricula = `${cuadricula.x} ${cuadricula.y} ${cuadricula.lado}`;
    const enlace = document.createElement('a');
    enlace.href = url;
    enlace.download = `ejercicios-pagina-${k + 1}.png`;
    enlace.textContent = `Página ${k + 1} (PNG)`;
    figura.append(img, enlace);
    lista.append(figura);
  }
  $('progresoHoja').textContent = '';
  $('vistaHoja').dataset.listo = '1';
  pagina.textoAparte = $('tituloHoja').textContent + '.';
  mostrar();
}

// A modal dialog prints in its own layer, out of the page's flow: while the
// sheet prints, it is an ordinary part of the page, one A4 page per picture.
function alImprimir(antes) {
  const v = $('vistaHoja');
  if (!document.body.classList.contains('con-hoja')) return;
  v.close();
  if (antes) v.show(); else v.showModal();
}

function conectarHoja() {
  $('imprimirHoja').addEventListener('click', () => window.print());
  $('cerrarHoja').addEventListener('click', cerrarHoja);
  // Closed by Esc or "Cerrar"; not when it only changes layer to print.
  $('vistaHoja').addEventListener('close', () => { if (!$('vistaHoja').open) cerrarHoja(); });
  window.addEventListener('beforeprint', () => alImprimir(true));
  window.addEventListener('afterprint', () => alImprimir(false));
}

conectarHoja();
