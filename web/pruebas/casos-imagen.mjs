// SPDX-License-Identifier: GPL-3.0-or-later
// Browser cases: the canvas against the desktop's pictures, partial paints and zoom.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { abrirPagina } from './comun.mjs';
import { sitio, nativo, ejemplos, ALGORITMOS, pasosNativos, leer, pixeles, teclas, prueba } from './apoyo.mjs';

// The desktop's `--exportar-pasos` picture of a step against the canvas at
// one device pixel per unit, every pixel outside text.
prueba('la imagen de un paso es la del escritorio fuera del texto', async (url, n) => {
  if (!nativo || !existsSync(nativo)) return;
  const casos = [['secuencias', 4, 'u', 20], ['arboles', 8, 'escalera', 40], ['mats', 4, 'bloques', 9],
    ['cuaternario', 8, 'islas', 60], ['arboles', 4, 'u', 'final'],
    // Deep in a long stretch without a repaint, from a picture noted on the way.
    ['mats', 4, 'u', 150], ['mats', 8, 'u', 'final'],
    // With the row and column numbers, against the desktop's with them.
    ['mats', 4, 'bloques', 9, true], ['secuencias', 8, 'escalera', 'final', true]];
  for (const [algoritmo, ady, ejemplo, cual, numeros = false] of casos) {
    const carpeta = mkdtempSync(path.join(tmpdir(), 'ved-web-'));
    execFileSync(nativo, ['--exportar-pasos', path.join(carpeta, 'p'), '--etiquetar', algoritmo, '--adyacencia', String(ady),
      '--disposicion', 'grande', ...(numeros ? ['--numeros'] : []), path.join(ejemplos, `${ejemplo}.pbm`)], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
    const p = await abrirPagina(n, `${url}#ejemplo=${ejemplo}&algoritmo=${algoritmo}&adyacencia=${ady}&paso=${cual === 'final' ? 1 : cual}`);
    const conNumeros = () => p.$eval('[data-orden="accionNumeros"]', (b) => b.getAttribute('aria-pressed') === 'true');
    if (numeros !== await conNumeros()) await p.click('[data-orden="accionNumeros"]');
    await p.focus('#lienzo');
    if (cual === 'final') await teclas(p, 'End');
    const paso = Number(/^Paso (\d+)/.exec((await leer(p)).contador)[1]);
    const png = readFileSync(path.join(carpeta, 'p', `paso-${String(paso).padStart(3, '0')}.png`)).toString('base64');
    const r = await p.evaluate(async (png) => {
      const lienzo = document.getElementById('lienzo');
      const mapa = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const otro = new OffscreenCanvas(lienzo.width, lienzo.height).getContext('2d');
      otro.fillStyle = '#fff';
      otro.fillRect(0, 0, lienzo.width, lienzo.height);
      otro.drawImage(mapa, 0, 0);
      const a = lienzo.getContext('2d').getImageData(0, 0, lienzo.width, lienzo.height).data;
      const b = otro.getImageData(0, 0, lienzo.width, lienzo.height).data;
      const fuera = new Uint8Array(lienzo.width * lienzo.height);
      for (const [x, y, w, h] of lienzo.zonasTexto) {
        // Fonts differ: a text's box may be wider or taller on either side.
        for (let j = Math.max(0, Math.floor(y) - 3); j < Math.min(lienzo.height, Math.ceil(y + h) + 3); j++)
          for (let i = Math.max(0, Math.floor(x) - 3); i < Math.min(lienzo.width, Math.ceil(x + w * 1.4) + 6); i++) fuera[j * lienzo.width + i] = 1;
      }
      let distintos = 0, primero = null;
      for (let k = 0; k < fuera.length; k++) {
        if (fuera[k]) continue;
        if (a[4 * k] !== b[4 * k] || a[4 * k + 1] !== b[4 * k + 1] || a[4 * k + 2] !== b[4 * k + 2]) {
          distintos++;
          primero ??= [k % lienzo.width, Math.floor(k / lienzo.width), [...a.slice(4 * k, 4 * k + 3)], [...b.slice(4 * k, 4 * k + 3)]];
        }
      }
      return { distintos, primero, ancho: mapa.width, alto: mapa.height, lienzo: [lienzo.width, lienzo.height] };
    }, png);
    assert.deepEqual(r.lienzo, [r.ancho, r.alto], `${algoritmo} ${ejemplo}: el tamaño de la imagen`);
    assert.equal(r.distintos, 0, `${algoritmo} ${ejemplo} paso ${paso}${numeros ? ', con números' : ''}: ${r.distintos} píxeles distintos, el primero ${JSON.stringify(r.primero)} (escritorio ${r.ancho} × ${r.alto})`);
    if (await conNumeros()) await p.click('[data-orden="accionNumeros"]');
    await p.close();
  }
});

// A step paints only what changed since the last paint; what it leaves must
// be what a whole paint gives. A zoom there and back paints it all again.
prueba('pintar solo lo que cambia da la misma imagen que pintarlo todo', async (url, n) => {
  const entero = async (p) => {
    await p.keyboard.down('Control');
    await p.keyboard.press('+');
    await p.keyboard.press('0');
    await p.keyboard.up('Control');
    return pixeles(p);
  };
  for (const [algoritmo, ady] of [['mats', 8], ['secuencias', 4], ['cuaternario', 8]]) {
    const p = await abrirPagina(n, `${url}#ejemplo=espiral&algoritmo=${algoritmo}&adyacencia=${ady}&paso=1`);
    const m = Number(/de (\d+)/.exec((await leer(p)).contador)[1]);
    await p.focus('#lienzo');
    const ir = (k) => p.$eval('#deslizador', (d, k) => { d.value = String(k); d.dispatchEvent(new Event('input')); }, k);
    // Forward, back, far jumps both ways, the final hold and a step after it.
    const visitas = [async () => teclas(p, 'ArrowRight', 3), async () => teclas(p, 'ArrowLeft'),
      () => ir(Math.floor(m / 2)), () => ir(Math.floor(m / 3)), () => ir(m - 1), () => ir(m), () => ir(2)];
    for (const [i, visitar] of visitas.entries()) {
      await visitar();
      const paso = (await leer(p)).contador;
      assert.equal(await pixeles(p), await entero(p), `${algoritmo}: visita ${i}, ${paso}`);
    }
    assert.deepEqual(p.errores, []);
    await p.close();
  }
  // Editing strokes and the chosen component of the final hold, over the picture.
  const p = await abrirPagina(n, `${url}#ejemplo=islas`);
  const caja = await (await p.$('#lienzo')).boundingBox();
  await p.mouse.move(caja.x + 10 + 6, caja.y + 40 + 6);
  await p.mouse.down();
  await p.mouse.move(caja.x + 10 + 12 * 20 + 6, caja.y + 40 + 12 * 9 + 6, { steps: 10 });
  assert.equal(await pixeles(p), await entero(p), 'a mitad del trazo');
  await p.mouse.up();
  assert.equal(await pixeles(p), await entero(p), 'tras el trazo');
  // The list's setting is kept between pages: shown, whatever an earlier test left.
  if (await p.$eval('#panelComponentes', (e) => e.hidden)) await p.click('[data-orden="accionComponentes"]');
  await p.click('[data-orden="accionEtiquetar"]');
  await p.click('[data-orden="accionArbolesCuaternarios"]');
  await p.focus('#lienzo');
  await teclas(p, 'End');
  await p.click('#tablaComponentes tbody tr');
  assert.equal(await pixeles(p), await entero(p), 'con una componente elegida');
  await p.click('#tablaComponentes tbody tr');
  assert.equal(await pixeles(p), await entero(p), 'sin ella');
  // A colour per component, drawn by the core over the final hold: the first one orange.
  const naranjas = () => p.evaluate(() => {
    const c = document.getElementById('lienzo');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let k = 0; k < d.length; k += 4) if (d[k] === 230 && d[k + 1] === 159 && d[k + 2] === 0) n++;
    return n;
  });
  assert.equal(await naranjas(), 0);
  await p.click('[data-orden="accionColorearComponentes"]');
  assert.ok(await naranjas() > 100, 'la primera componente en su color');
  assert.equal(await pixeles(p), await entero(p), 'con los colores');
  await p.click('[data-orden="accionNumeros"]');
  assert.equal(await pixeles(p), await entero(p), 'con los colores y los números');
  await p.click('[data-orden="accionColorearComponentes"]');
  await p.click('[data-orden="accionNumeros"]');
  assert.equal(await naranjas(), 0, 'sin los colores otra vez');
  assert.deepEqual(p.errores, []);
  await p.close();
});

// Zoomed, the picture is drawn at the zoomed device pixels and the mouse
// paints the cell under the pointer; the zoom is kept for the next visit.
prueba('ampliada, la imagen sigue nítida y el ratón pinta la celda bajo el puntero', async (url, n) => {
  const vacia = Buffer.alloc(128).toString('base64url');
  for (const [zoom, pulsaciones, escala] of [[1, 0, 1], [1.5, 2, 1], [2, 4, 1], [1.5, 2, 2]]) {
    const p = await abrirPagina(n, `${url}#imagen=${vacia}`, { escala });
    await p.keyboard.down('Control');
    await p.keyboard.press('0'); // from 1, whatever the last page kept
    for (let i = 0; i < pulsaciones; i++) await p.keyboard.press('+');
    await p.keyboard.up('Control');
    const lienzo = await p.$eval('#lienzo', (c) => [c.width, c.height, c.style.width]);
    assert.deepEqual(lienzo, [1000 * zoom * escala, Math.round(625 * zoom * escala), `${1000 * zoom}px`], `zoom ${zoom}`);
    assert.equal(await p.$eval('#zoom', (e) => e.textContent), `${zoom * 100} %`);
    const caja = await (await p.$('#lienzo')).boundingBox();
    // Large layout, editing: margins 10 and 40, cells of 12; near a cell's
    // first pixel, on its first zoomed device pixel.
    const punto = (f, c, dentro) => ({ x: caja.x + (10 + 12 * c + dentro) * zoom, y: caja.y + (40 + 12 * f + dentro) * zoom });
    for (const [f, c, dentro] of [[0, 0, 6], [0, 2, 1], [0, 5, 11.5]]) {
      const q = punto(f, c, dentro);
      await p.mouse.click(q.x, q.y);
    }
    // On the grid line between cells 6 and 7: nothing.
    const linea = punto(0, 7, 0.2 / zoom);
    await p.mouse.click(linea.x, linea.y);
    const primeros = Buffer.from(/imagen=([^&]*)/.exec((await leer(p)).fragmento)[1], 'base64url').subarray(0, 2).toString('hex');
    assert.equal(primeros, 'a400', `zoom ${zoom} × ${escala}: celdas 0, 2 y 5 de la fila 0`);
    await p.close();
  }
  const p = await abrirPagina(n, `${url}#imagen=${vacia}`);
  assert.equal(await p.$eval('#zoom', (e) => e.textContent), '150 %', 'el zoom se recuerda');
  await p.click('[data-orden="accionTamanoReal"]');
  assert.equal(await p.$eval('#lienzo', (c) => c.style.width), '1000px');
  await p.setViewport({ width: 1900, height: 1300 });
  // Fitted beside whatever panels an earlier page left shown: larger, and whole on screen.
  await p.click('[data-orden="accionAjustarVentana"]');
  const ajustada = await p.$eval('#lienzo', (c) => c.getBoundingClientRect().toJSON());
  assert.ok(ajustada.width > 1000 && ajustada.right <= 1900 && ajustada.bottom <= 1300, JSON.stringify(ajustada));
  await p.setViewport({ width: 1280, height: 900 });
  await p.waitForFunction((w) => document.getElementById('lienzo').getBoundingClientRect().width < w, {}, ajustada.width);
  await p.click('[data-orden="accionAjustarVentana"]');
  await p.click('[data-orden="accionTamanoReal"]');
  assert.deepEqual(p.errores, []);
  await p.close();
});
