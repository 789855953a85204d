// SPDX-License-Identifier: GPL-3.0-or-later
// Browser cases: runs by keys, links, files, the mouse, questions, play and the components list.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { abrirPagina } from './comun.mjs';
import { sitio, nativo, ejemplos, ALGORITMOS, pasosNativos, leer, pixeles, teclas, prueba } from './apoyo.mjs';

// One run per algorithm through the keys, the status text of each step
// visited against the desktop's; adjacency alternates so both are covered.
const corridas = [
  { algoritmo: 'secuencias', adyacencia: 4, ejemplo: 'u' },
  { algoritmo: 'arboles', adyacencia: 8, ejemplo: 'escalera' },
  { algoritmo: 'mats', adyacencia: 4, ejemplo: 'bloques' },
  { algoritmo: 'cuaternario', adyacencia: 8, ejemplo: 'islas' },
];
for (const c of corridas) {
  prueba(`corrida por teclado: ${c.algoritmo}, ${c.adyacencia}-adyacencia, ${c.ejemplo}`, async (url, n) => {
    const p = await abrirPagina(n, `${url}#ejemplo=${c.ejemplo}&algoritmo=${c.algoritmo}&adyacencia=${c.adyacencia}`);
    const nativos = pasosNativos(c.algoritmo, c.adyacencia, path.join(ejemplos, `${c.ejemplo}.pbm`));
    await p.focus('#lienzo');
    await teclas(p, 'ArrowRight');
    let s = await leer(p);
    const m = Number(/^Paso 1 de (\d+)$/.exec(s.contador)?.[1]);
    assert.ok(m > 3, `contador al empezar: «${s.contador}»`);
    if (nativos) {
      assert.equal(nativos.length - 1, m + 1, 'pasos del escritorio (el fin cuenta) frente a M + 1');
      assert.equal(s.estado, nativos[1]);
    }
    await teclas(p, ' ', 2);
    s = await leer(p);
    assert.equal(s.contador, `Paso 3 de ${m}`);
    if (nativos) assert.equal(s.estado, nativos[3]);
    await teclas(p, 'ArrowLeft');
    s = await leer(p);
    assert.equal(s.contador, `Paso 2 de ${m}`);
    if (nativos) assert.equal(s.estado, nativos[2]);
    await teclas(p, 'End');
    s = await leer(p);
    assert.equal(s.contador, `Paso ${m} de ${m}`);
    if (nativos) assert.equal(s.estado, nativos[m]);
    await teclas(p, 'Enter');
    s = await leer(p);
    assert.equal(s.contador, '', 'el fin del etiquetado ya no es un paso');
    if (nativos) assert.equal(s.estado, nativos[m + 1]);
    await teclas(p, 'Home');
    s = await leer(p);
    assert.equal(s.contador, '', 'Inicio tras el fin no hace nada');
    await teclas(p, 'ArrowRight');
    await teclas(p, 'Escape');
    s = await leer(p);
    assert.equal(s.contador, '');
    assert.match(s.estado, /^Etiquetado interrumpido/);
    assert.deepEqual(p.errores, []);
    await p.close();
  });
}

prueba('cada paso de una imagen al azar dice lo mismo que el escritorio', async (url, n) => {
  const pbm = path.join(ejemplos, 'aleatoria.pbm');
  for (const [algoritmo, ady] of [['secuencias', 8], ['arboles', 4], ['mats', 8], ['cuaternario', 4]]) {
    const nativos = pasosNativos(algoritmo, ady, pbm);
    if (!nativos) return;
    const p = await abrirPagina(n, `${url}#ejemplo=aleatoria&algoritmo=${algoritmo}&adyacencia=${ady}&paso=1`);
    const textos = await p.evaluate(() => {
      const d = document.getElementById('deslizador');
      const r = [];
      for (let k = 1; k <= Number(d.max); k++) {
        d.value = String(k);
        d.dispatchEvent(new Event('input'));
        r[k] = document.getElementById('estado').textContent;
      }
      return r;
    });
    assert.equal(textos.length, nativos.length - 1, `${algoritmo}: M`);
    for (let k = 1; k < textos.length; k++) assert.equal(textos[k], nativos[k], `${algoritmo}, paso ${k}`);
    await p.close();
  }
});

prueba('un paso atrás pinta lo mismo que el mismo paso hacia delante', async (url, n) => {
  for (const algoritmo of ALGORITMOS) {
    const p = await abrirPagina(n, `${url}#ejemplo=espiral&algoritmo=${algoritmo}&adyacencia=8`);
    await p.focus('#lienzo');
    await teclas(p, 'ArrowRight', 7);
    const adelante = await pixeles(p);
    await teclas(p, 'ArrowRight');
    assert.notEqual(await pixeles(p), adelante, `${algoritmo}: el paso 8 cambia algo`);
    await teclas(p, 'ArrowLeft');
    assert.equal(await pixeles(p), adelante, `${algoritmo}: paso 7 de vuelta`);
    await p.close();
  }
});

prueba('un enlace abre su paso, con la imagen en base64url', async (url, n) => {
  // Row 0 all object, row 1 background, row 2 alternating: two components in 4-adjacency.
  const bytes = Buffer.alloc(128);
  bytes.fill(0xff, 0, 4);
  bytes.fill(0xaa, 8, 12);
  const imagen = bytes.toString('base64url');
  const pbm = path.join(mkdtempSync(path.join(tmpdir(), 'ved-web-')), 'enlace.pbm');
  let texto = 'P1\n32 32\n';
  for (let f = 0; f < 32; f++) {
    let fila = '';
    for (let c = 0; c < 32; c++) fila += (bytes[(f * 32 + c) >> 3] & (0x80 >> (c & 7))) ? '1' : '0';
    texto += fila + '\n';
  }
  writeFileSync(pbm, texto);
  for (const [algoritmo, paso] of [['secuencias', 3], ['arboles', 5], ['mats', 4], ['cuaternario', 6]]) {
    const p = await abrirPagina(n, `${url}#imagen=${imagen}&algoritmo=${algoritmo}&adyacencia=4&paso=${paso}`);
    const s = await leer(p);
    assert.match(s.contador, new RegExp(`^Paso ${paso} de \\d+$`), algoritmo);
    const nativos = pasosNativos(algoritmo, 4, pbm);
    if (nativos) assert.equal(s.estado, nativos[paso], algoritmo);
    assert.match(s.fragmento, new RegExp(`imagen=${imagen}&algoritmo=${algoritmo}&adyacencia=4&paso=${paso}$`));
    assert.deepEqual(p.errores, []);
    await p.close();
  }
});

prueba('un enlace roto deja todo como estaba y lo dice', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=u&algoritmo=secuencias&adyacencia=4&paso=5`);
  const antes = await leer(p);
  const malos = [
    ['imagen=%%%', /mal escrito/],
    ['imagen=AAAA&algoritmo=mats', /128 bytes/],
    ['ejemplo=u&algoritmo=burbuja', /algoritmo «burbuja»/],
    ['ejemplo=u&algoritmo=mats&adyacencia=6', /adyacencia «6»/],
    ['ejemplo=escalera&algoritmo=mats&adyacencia=8&paso=99999', /el paso 99999 no existe/],
    ['ejemplo=nohay&algoritmo=mats', /ejemplo «nohay»/],
    ['ejemplo=u&color=rojo', /no se conoce «color»/],
  ];
  for (const [fragmento, motivo] of malos) {
    await p.evaluate((f) => { location.hash = f; }, fragmento);
    await p.waitForFunction(() => !document.getElementById('aviso').hidden);
    await p.waitForFunction((a) => location.hash === a, {}, antes.fragmento);
    const s = await leer(p);
    assert.match(s.aviso, motivo, fragmento);
    assert.equal(s.contador, antes.contador, fragmento);
    assert.equal(s.estado, antes.estado, fragmento);
    await p.evaluate(() => { document.getElementById('aviso').hidden = true; });
  }
  assert.deepEqual(p.errores, []);
  await p.close();
  // Opened with a broken link: the page as a fresh one, and why.
  const q = await abrirPagina(n, `${url}#ejemplo=escalera&algoritmo=arboles&adyacencia=8&paso=99999`);
  const s = await leer(q);
  assert.match(s.aviso, /el paso 99999 no existe/);
  assert.equal(s.fragmento, `#imagen=${'A'.repeat(171)}&adyacencia=4`);
  assert.equal(await q.$eval('[data-orden="accionDeshacer"]', (b) => b.disabled), true, 'nada que deshacer');
  assert.deepEqual(q.errores, []);
  await q.close();
});

prueba('un archivo que no es una imagen de Ved no cambia nada', async (url, n) => {
  const carpeta = mkdtempSync(path.join(tmpdir(), 'ved-web-'));
  const malos = [
    ['pequena.pbm', 'P1\n3 3\n010\n111\n010\n', /32 × 32|32 x 32|tamaño|mide/],
    ['rara.ved', Buffer.from([0, 1, 2, 1]), /el byte 3 vale 2/],
    ['corta.ved', Buffer.alloc(1000, 1), /tiene 1000 bytes y una imagen de Ved tiene exactamente 1024/],
    ['larga.ved', Buffer.alloc(1025, 0), /tiene 1025 bytes/],
    ['grande.png', null, /mide 40 × 40/],
  ];
  const p = await abrirPagina(n, `${url}#ejemplo=u`);
  let antes = await leer(p);
  // A good 32 x 32 PNG first: its one dark pixel becomes the first cell.
  const bueno = await p.evaluate(async () => {
    const c = new OffscreenCanvas(32, 32);
    const g = c.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, 32, 32);
    g.fillStyle = '#000';
    g.fillRect(0, 0, 1, 1);
    return Array.from(new Uint8Array(await (await c.convertToBlob({ type: 'image/png' })).arrayBuffer()));
  });
  writeFileSync(path.join(carpeta, 'buena.png'), Buffer.from(bueno));
  await (await p.$('#archivo')).uploadFile(path.join(carpeta, 'buena.png'));
  await p.waitForFunction((a) => location.hash !== a, {}, antes.fragmento);
  antes = await leer(p);
  assert.equal(Buffer.from(/imagen=([^&]*)/.exec(antes.fragmento)[1], 'base64url').toString('hex'), '80' + '00'.repeat(127));
  for (const [nombre, contenido, motivo] of malos) {
    const ruta = path.join(carpeta, nombre);
    if (contenido === null) {
      const png = await p.evaluate(async () => {
        const c = new OffscreenCanvas(40, 40);
        c.getContext('2d').fillRect(0, 0, 10, 10);
        return Array.from(new Uint8Array(await (await c.convertToBlob({ type: 'image/png' })).arrayBuffer()));
      });
      writeFileSync(ruta, Buffer.from(png));
    } else {
      writeFileSync(ruta, contenido);
    }
    const entrada = await p.$('#archivo');
    await entrada.uploadFile(ruta);
    await p.waitForFunction(() => !document.getElementById('aviso').hidden);
    const s = await leer(p);
    assert.match(s.aviso, new RegExp(`«${nombre}»`), nombre);
    assert.match(s.aviso, motivo, nombre);
    assert.equal(s.fragmento, antes.fragmento, `${nombre}: la imagen sigue igual`);
    await p.evaluate(() => { document.getElementById('aviso').hidden = true; });
  }
  assert.deepEqual(p.errores, []);
  await p.close();
});

prueba('imagen aleatoria: una densidad que no vale se dice y no cambia nada', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=u`);
  const antes = await leer(p);
  const pedir = async (densidad, semilla) => {
    await p.click('[data-orden="accionImagenAleatoria"]');
    await p.$eval('#densidad', (e, v) => { e.value = v; }, densidad);
    await p.$eval('#semilla', (e, v) => { e.value = v; }, semilla);
    await p.click('#dialogoAleatoria button[value="aceptar"]');
  };
  for (const [densidad, semilla, motivo] of [['150', '1', /densidad «150»/], ['-3', '1', /densidad «-3»/], ['50', 'x', /semilla «x»/]]) {
    await pedir(densidad, semilla);
    await p.waitForFunction(() => !document.getElementById('aviso').hidden);
    const s = await leer(p);
    assert.match(s.aviso, motivo);
    assert.equal(s.fragmento, antes.fragmento);
    await p.evaluate(() => { document.getElementById('aviso').hidden = true; });
  }
  await pedir('40', '7');
  await p.waitForFunction((a) => location.hash !== a, {}, antes.fragmento);
  const s = await leer(p);
  assert.equal(s.aviso, '');
  assert.notEqual(s.fragmento, antes.fragmento, 'una densidad buena da otra imagen');
  assert.deepEqual(p.errores, []);
  await p.close();
});

prueba('el ratón pinta objeto con el botón izquierdo y fondo con el derecho', async (url, n) => {
  const p = await abrirPagina(n, `${url}#imagen=${Buffer.alloc(128).toString('base64url')}`);
  const caja = await (await p.$('#lienzo')).boundingBox();
  // Large layout, editing: margins 10 and 40, cells of 12.
  const celda = (f, c) => ({ x: caja.x + 10 + 12 * c + 6, y: caja.y + 40 + 12 * f + 6 });
  let a = celda(0, 0), b = celda(0, 3);
  await p.mouse.move(a.x, a.y);
  await p.mouse.down();
  await p.mouse.move(b.x, b.y, { steps: 6 });
  await p.mouse.up();
  let s = await leer(p);
  assert.equal(/imagen=([^&]*)/.exec(s.fragmento)[1].slice(0, 2), '8A', 'cuatro celdas de la fila 0: 1111 0000 → 0xF0');
  a = celda(0, 1);
  await p.mouse.click(a.x, a.y, { button: 'right' });
  s = await leer(p);
  const primerByte = async () => Buffer.from(/imagen=([^&]*)/.exec((await leer(p)).fragmento)[1], 'base64url')[0];
  assert.equal(await primerByte(), 0xb0);
  await p.keyboard.down('Control');
  await p.keyboard.press('z');
  assert.equal(await primerByte(), 0xf0, 'deshacer quita el clic derecho');
  await p.keyboard.press('z');
  assert.equal(await primerByte(), 0x00, 'y luego el trazo entero');
  await p.keyboard.press('y');
  assert.equal(await primerByte(), 0xf0, 'rehacer devuelve el trazo');
  await p.keyboard.up('Control');
  assert.deepEqual(p.errores, []);
  await p.close();
});

prueba('modo pregunta: la pregunta antes del paso, el veredicto y el recuento', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=u&algoritmo=secuencias&adyacencia=4`);
  await p.focus('#lienzo');
  await teclas(p, 'm');
  const visible = () => p.evaluate(() => !document.getElementById('pregunta').hidden);
  let pulsaciones = 0;
  while (!(await visible()) && pulsaciones++ < 60) await teclas(p, 'ArrowRight');
  assert.ok(await visible(), 'alguna pregunta antes de la primera etiqueta');
  const antes = await leer(p);
  const pregunta = await p.$eval('#textoPregunta', (e) => e.textContent);
  assert.match(pregunta, /^¿Qué etiqueta/);
  // The run it asks about is outlined just outside its cells (the large
  // layout's grid: 18-pixel cells from (10, 40)), and nothing else is.
  const [, fila, c0, c1] = /fila (\d+), columnas? (\d+)(?: a (\d+))?/.exec(pregunta).map(Number);
  const contorno = () => p.$eval('#contornoPregunta', (e) => (e.hidden ? null : [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]));
  const ultima = Number.isNaN(c1) ? c0 : c1;
  assert.deepEqual(await contorno(), [Math.round(10 + 18 * c0 - 2.5), Math.round(40 + 18 * fila - 2.5), 18 * (ultima - c0 + 1) + 6, 24], pregunta);
  await p.type('#respuesta', 'x');
  await p.keyboard.press('Enter');
  assert.match(await p.$eval('#avisoPregunta', (e) => e.textContent), /no es una etiqueta/);
  assert.equal((await leer(p)).contador, antes.contador, 'una respuesta que no es un número no avanza');
  await p.$eval('#respuesta', (e) => { e.value = ''; });
  await p.type('#respuesta', '999');
  await p.keyboard.press('Enter');
  assert.match(await p.$eval('#veredicto', (e) => e.textContent), /^No: /);
  assert.equal(await contorno(), null, 'sin pregunta, sin contorno');
  assert.notEqual((await leer(p)).contador, antes.contador, 'la respuesta muestra el paso');
  await teclas(p, 'End');
  assert.match(await p.$eval('#pista', (e) => e.textContent), /^Aciertos: 0 de 1\. /);
  assert.deepEqual(p.errores, []);
  await p.close();
});

prueba('reproducir: una pregunta espera sin parar el reloj, y un paso del usuario lo para', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=u&algoritmo=secuencias&adyacencia=4`);
  await p.focus('#lienzo');
  // The setting is kept between pages: on, whatever an earlier test left.
  if (await p.$eval('[data-orden="accionModoPregunta"]', (b) => b.getAttribute('aria-pressed')) !== 'true') await teclas(p, 'm');
  await teclas(p, 'r'); // rapid: ten steps a second
  await teclas(p, 'p');
  const boton = () => p.$eval('[data-orden="accionReproducir"]', (b) => b.textContent);
  await p.waitForFunction(() => !document.getElementById('pregunta').hidden, { timeout: 10000 });
  const contador = (await leer(p)).contador;
  await new Promise((r) => setTimeout(r, 400));
  assert.equal((await leer(p)).contador, contador, 'la pregunta detiene los pasos');
  assert.equal(await boton(), 'Pausa', 'pero no la reproducción');
  await p.type('#respuesta', '1');
  await p.keyboard.press('Enter');
  await p.waitForFunction((c) => document.getElementById('contador').textContent !== c, {}, contador);
  assert.equal(await boton(), 'Pausa', 'la respuesta deja seguir');
  await p.evaluate(() => document.querySelector('[data-orden="accionModoPregunta"]').click());
  await p.focus('#lienzo');
  // "Paso anterior" needs a step before the one on screen.
  await p.waitForFunction(() => Number(/Paso (\d+)/.exec(document.getElementById('contador').textContent)?.[1]) >= 2);
  await teclas(p, 'ArrowLeft');
  assert.equal(await boton(), 'Reproducir', 'un paso del usuario para la reproducción');
  const quieto = (await leer(p)).contador;
  await new Promise((r) => setTimeout(r, 300));
  assert.equal((await leer(p)).contador, quieto);
  assert.deepEqual(p.errores, []);
  await p.close();
});

prueba('la lista de componentes del final es la del escritorio, y marca la elegida', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=islas&algoritmo=cuaternario&adyacencia=8&paso=1`);
  await p.click('[data-orden="accionComponentes"]');
  assert.match(await p.$eval('#resumenComponentes', (e) => e.textContent), /al final de un etiquetado/);
  await p.focus('#lienzo');
  await teclas(p, 'End');
  const filas = await p.$$eval('#tablaComponentes tbody tr', (tr) => tr.map((f) => [...f.cells].map((c) => c.textContent)));
  assert.ok(filas.length > 1);
  if (nativo && existsSync(nativo)) {
    const salida = execFileSync(nativo, ['--etiquetar', 'cuaternario', '--adyacencia', '8', '--estadisticas', path.join(ejemplos, 'islas.pbm')], { encoding: 'utf8' });
    const lineas = salida.split('\n').filter((l) => l.startsWith('componente '));
    assert.deepEqual(filas.map(([e, a, f, c, centro]) => `componente ${e}: area ${a}, filas ${f}, columnas ${c}, centro ${centro}`), lineas);
  }
  // Coloured on the picture, each label in the list has its component's colour.
  const colores = () => p.$$eval('#tablaComponentes tbody tr', (tr) => tr.map((f) => f.cells[0].style.backgroundColor));
  assert.ok((await colores()).every((c) => c === ''));
  await p.click('[data-orden="accionColorearComponentes"]');
  // The palette is the core's, the one the picture uses.
  const esperados = await p.evaluate(async (k) => {
    const nucleo = await (await import('./ved.mjs')).default();
    return [...Array(k).keys()].map((i) => {
      const c = nucleo.colorComponente(i);
      return `rgb(${c >> 16}, ${(c >> 8) & 255}, ${c & 255})`;
    });
  }, filas.length);
  const puestos = await colores();
  assert.deepEqual(puestos, esperados);
  assert.notEqual(puestos[0], puestos[1], 'dos componentes, dos colores');
  await p.click('[data-orden="accionColorearComponentes"]');
  assert.ok((await colores()).every((c) => c === ''), 'sin colores en la imagen, tampoco en la lista');
  const antes = await pixeles(p);
  await p.click('#tablaComponentes tbody tr');
  assert.notEqual(await pixeles(p), antes, 'la componente elegida se ve en la imagen');
  await teclas(p, 'Enter');
  assert.equal(await p.$$eval('#tablaComponentes tbody tr', (tr) => tr.length), 0, 'tras el final, la lista se vacía');
  assert.deepEqual(p.errores, []);
  await p.close();
});
