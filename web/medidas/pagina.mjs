// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures in headless Chromium on loopback: first paint, what it
// transfers (gzip), and the time of a step, a repaint and an edit on the
// hardest image.
//   node medidas/pagina.mjs SITIO

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { servir, abrirNavegador, abrirPagina } from '../pruebas/comun.mjs';
import { CATEGORIAS, analizar } from './traza.mjs';

const [sitio] = process.argv.slice(2);
const s = await servir(sitio);
const n = await abrirNavegador();
// The first time of each series is apart: it includes the engine's warm-up.
const cifras = (v) => {
  const primera = v.shift();
  v.sort((a, b) => a - b);
  return `mediana ${v[v.length >> 1].toFixed(2)} ms, máx ${v[v.length - 1].toFixed(2)} ms (${v.length} veces; la primera ${primera.toFixed(1)} ms)`;
};
try {
  // First paint and the core ready, from a cold profile.
  const p = await n.newPage();
  const transferidos = new Set();
  p.on('requestfinished', (r) => transferidos.add(new URL(r.url()).pathname));
  await p.goto(s.url + '#ejemplo=espiral');
  await p.waitForFunction(() => document.body.dataset.listo === '1');
  const t = await p.evaluate(() => ({
    pintura: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
    listo: performance.now(),
  }));
  console.log(`primera pintura ${t.pintura?.toFixed(0)} ms; núcleo cargado y la imagen pintada ${t.listo.toFixed(0)} ms`);
  let gz = 0;
  for (const ruta of transferidos) {
    const archivo = path.join(sitio, ruta === '/' ? 'index.html' : ruta);
    try { gz += gzipSync(readFileSync(archivo), { level: 9 }).length; } catch { /* not a file of the site */ }
  }
  console.log(`transferido: ${transferidos.size} archivos, ${(gz / 1024).toFixed(1)} KB con gzip`);
  await p.close();

  // Steps on the spiral with each algorithm, the longest runs we have: every
  // step forward, every step back, and jumps to steps at random. Each time is
  // the command's own (core and canvas orders); the same with the canvas's
  // pixels made (a one-pixel read forces the browser to raster); and the
  // whole frame's work: that, what follows the command in the same turn (the
  // panels that follow the status line) and the page's style and layout.
  // Chromium's trace of the same steps tells how much of each the page's
  // thread really had the CPU (on a shared machine a step may wait for it),
  // what the slow ones were, and every long task and garbage collection.
  const resumen = (v) => {
    const o = [...v].sort((a, b) => a - b);
    const q = (f) => o[Math.min(o.length - 1, Math.floor(f * o.length))];
    return `máx ${o[o.length - 1].toFixed(1)} ms, p99 ${q(0.99).toFixed(1)} ms, mediana ${q(0.5).toFixed(2)} ms`;
  };
  const saltos = Number(process.env.VED_SALTOS || 400);
  const combinaciones = process.env.VED_COMBINACIONES?.split(',').map((c) => c.split(':'))
    ?? [['secuencias', 8], ['arboles', 8], ['mats', 8], ['mats', 4], ['cuaternario', 8]];
  for (const [alg, ady] of combinaciones) {
    const q = await abrirPagina(n, `${s.url}#ejemplo=espiral&algoritmo=${alg}&adyacencia=${ady}&paso=1`);
    const { valor: r, eventos } = await q.trazar(CATEGORIAS, () => q.evaluate(async (saltos) => {
      const tecla = (key) => document.dispatchEvent(new KeyboardEvent('keydown', { key }));
      const ctx = document.getElementById('lienzo').getContext('2d');
      const m = Number(/de (\d+)/.exec(document.getElementById('contador').textContent)[1]);
      const d = document.getElementById('deslizador');
      const r = { m, orden: [], pixeles: [], todo: [], que: [] };
      // Between two steps the page goes back to the browser, as it does
      // between two key presses: nothing of one step is left for the next.
      const medir = async (que, f) => {
        await new Promise((hecho) => setTimeout(hecho, 0));
        const n = r.todo.length;
        performance.mark(`ved-paso:${n}`);
        const t0 = performance.now();
        f();
        const t1 = performance.now();
        ctx.getImageData(0, 0, 1, 1);
        const t2 = performance.now();
        await null; // the observers of what the command changed
        void document.documentElement.offsetHeight; // style and layout
        r.orden.push(t1 - t0);
        r.pixeles.push(t2 - t0);
        r.todo.push(performance.now() - t0);
        performance.mark(`ved-fin:${n}`);
        r.que.push(`${que} ${document.getElementById('contador').textContent}`);
      };
      for (let k = 2; k <= m; k++) await medir('→', () => tecla('ArrowRight'));
      for (let k = m - 1; k >= 1; k--) await medir('←', () => tecla('ArrowLeft'));
      let semilla = 12345;
      for (let i = 0; i < saltos; i++) {
        semilla = (Math.imul(semilla, 1103515245) + 12345) >>> 0;
        const k = 1 + (semilla % m);
        await medir('salto a', () => { d.value = String(k); d.dispatchEvent(new Event('input')); });
      }
      performance.clearMarks();
      return r;
    }, saltos));
    console.log(`${alg}, ${ady}-adyacencia, espiral, M = ${r.m}, ${r.orden.length} pasos (todos hacia delante, todos hacia atrás, ${saltos} al azar):`);
    console.log(`  la orden: ${resumen(r.orden)}; con los píxeles del lienzo: ${resumen(r.pixeles)}`);
    console.log(`  todo el fotograma (la orden, los píxeles, los paneles que la siguen, estilo y disposición): ${resumen(r.todo)}`);
    const a = analizar(eventos, r.todo.map((t, n) => ({ n, t })));
    if (a) {
      const { lentos: l } = a;
      console.log(`  el fotograma en tiempo de CPU del hilo de la página: ${resumen(a.cpu)}`);
      console.log(`  fotogramas de más de 16,7 ms: ${l.lista.length} (por la carga de la máquina, con el hilo sin CPU: ${l.carga}; con recolección de basura: ${l.basura}; de trabajo de la página: ${l.trabajo})`);
      for (const x of l.lista.filter((x) => x.causa !== 'carga').slice(0, 8))
        console.log(`    ${r.que[x.n]}: ${x.t.toFixed(1)} ms, CPU ${x.cpu.toFixed(1)} ms, recolección ${x.gc.toFixed(1)} ms`);
      const g = Object.entries(a.recogidas).map(([k, v]) => `${v.veces} ${k === 'MinorGC' ? 'menores' : 'mayores'} (la más larga ${v.maximo.toFixed(1)} ms)`).join(', ');
      console.log(`  tareas del hilo de la página mientras tanto: la más larga ${a.masLarga.toFixed(1)} ms, la de más CPU ${a.masCpu.toFixed(1)} ms; ${a.largas.length} de más de 16,7 ms (${a.largas.filter((x) => x.cpu <= 16.7).length} solo por la carga); recolección de basura: ${g || 'ninguna'}`);
    }
    await q.close();
  }

  // Choosing an algorithm: the dry run and the replay that notes each wait's repaint.
  const c = await abrirPagina(n, `${s.url}#ejemplo=espiral&adyacencia=8`);
  await c.evaluate(() => document.querySelector('[data-orden="accionEtiquetar"]').click());
  const eleccion = await c.evaluate(() => {
    const r = {};
    for (const nombre of ['accionSecuencias', 'accionArbolesBinarios', 'accionMATs', 'accionArbolesCuaternarios']) {
      const v = [];
      for (let i = 0; i < 6; i++) {
        const t0 = performance.now();
        document.querySelector(`[data-orden="${nombre}"]`).click();
        v.push(performance.now() - t0);
        document.querySelector('[data-orden="accionInterrumpir"]').click();
      }
      r[nombre] = v;
    }
    return r;
  });
  for (const [nombre, v] of Object.entries(eleccion)) console.log(`elegir ${nombre} en la espiral: ${cifras(v)}`);
  await c.close();

  // Editing: a press and release on a cell (the representations rebuilt, the whole picture repainted).
  const e = await abrirPagina(n, `${s.url}#ejemplo=espiral`);
  const r = await e.evaluate(() => {
    const c = document.getElementById('lienzo');
    const b = c.getBoundingClientRect();
    const v = [];
    for (let i = 0; i < 30; i++) {
      const o = { clientX: b.left + 10 + 12 * (i % 32) + 6, clientY: b.top + 40 + 12 * 5 + 6, button: 0, pointerId: 1, bubbles: true };
      const t0 = performance.now();
      c.dispatchEvent(new PointerEvent('pointerdown', o));
      c.dispatchEvent(new PointerEvent('pointerup', o));
      v.push(performance.now() - t0);
    }
    return v;
  });
  console.log(`edición (pulsar y soltar en una celda, con el repintado): ${cifras(r)}`);
  await e.close();
} finally {
  await n.close();
  s.cerrar();
}
