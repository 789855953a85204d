// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, driven as a person would, through
// keys, buttons, the file picker and links; step texts are checked against
// the desktop program's `--pasos` when its path is given.
//   node pruebas/navegador.mjs SITIO [VED_NATIVO]

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { servir, abrirNavegador, abrirPagina } from './comun.mjs';

const [sitio, nativo] = process.argv.slice(2);
const ejemplos = path.join(sitio, 'ejemplos');
const ALGORITMOS = ['secuencias', 'arboles', 'mats', 'cuaternario'];

// "Paso N: text" of the desktop program, by step; null without the program.
function pasosNativos(algoritmo, adyacencia, pbm) {
  if (!nativo || !existsSync(nativo)) return null;
  const salida = execFileSync(nativo, ['--etiquetar', algoritmo, '--adyacencia', String(adyacencia), '--pasos', pbm], { encoding: 'utf8' });
  const pasos = [];
  for (const linea of salida.split('\n')) {
    const m = /^Paso (\d+): (.*)$/.exec(linea);
    if (m) pasos[Number(m[1])] = m[2];
  }
  return pasos;
}

const leer = (p) => p.evaluate(() => ({
  estado: document.getElementById('estado').textContent,
  contador: document.getElementById('contador').textContent,
  aviso: document.getElementById('aviso').hidden ? '' : document.getElementById('aviso').textContent,
  fragmento: location.hash,
}));
const pixeles = (p) => p.evaluate(() => document.getElementById('lienzo').toDataURL());
async function teclas(p, tecla, veces = 1) {
  for (let i = 0; i < veces; i++) await p.keyboard.press(tecla);
}

const pruebas = [];
const prueba = (nombre, f) => pruebas.push({ nombre, f });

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
  assert.match(await p.$eval('#textoPregunta', (e) => e.textContent), /^¿Qué etiqueta/);
  await p.type('#respuesta', 'x');
  await p.keyboard.press('Enter');
  assert.match(await p.$eval('#avisoPregunta', (e) => e.textContent), /no es una etiqueta/);
  assert.equal((await leer(p)).contador, antes.contador, 'una respuesta que no es un número no avanza');
  await p.$eval('#respuesta', (e) => { e.value = ''; });
  await p.type('#respuesta', '999');
  await p.keyboard.press('Enter');
  assert.match(await p.$eval('#veredicto', (e) => e.textContent), /^No: /);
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
  const antes = await pixeles(p);
  await p.click('#tablaComponentes tbody tr');
  assert.notEqual(await pixeles(p), antes, 'la componente elegida se ve en la imagen');
  await teclas(p, 'Enter');
  assert.equal(await p.$$eval('#tablaComponentes tbody tr', (tr) => tr.length), 0, 'tras el final, la lista se vacía');
  assert.deepEqual(p.errores, []);
  await p.close();
});

// The desktop's `--exportar-pasos` picture of a step against the canvas at
// one device pixel per unit, every pixel outside text.
prueba('la imagen de un paso es la del escritorio fuera del texto', async (url, n) => {
  if (!nativo || !existsSync(nativo)) return;
  const casos = [['secuencias', 4, 'u', 20], ['arboles', 8, 'escalera', 40], ['mats', 4, 'bloques', 9],
    ['cuaternario', 8, 'islas', 60], ['arboles', 4, 'u', 'final'],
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

// "Paso N: text [líneas …]" of the desktop program, by step: { texto, lineas }; null without the program.
function pasosConLineas(algoritmo, adyacencia, pbm) {
  if (!nativo || !existsSync(nativo)) return null;
  const salida = execFileSync(nativo, ['--etiquetar', algoritmo, '--adyacencia', String(adyacencia), '--pasos', '--con-lineas', pbm], { encoding: 'utf8' });
  const pasos = [];
  for (const linea of salida.split('\n')) {
    const m = /^Paso (\d+): (.*?)(?: \[líneas? ([\d, ]+)\])?$/.exec(linea);
    if (m) pasos[Number(m[1])] = { texto: m[2], lineas: m[3] ? m[3].split(', ').map(Number) : [] };
  }
  return pasos;
}

// The lesson panel shown, whatever an earlier page left in the settings.
async function conPanelLeccion(p) {
  if (await p.$eval('#panelLeccion', (e) => e.hidden)) await p.click('[data-orden="accionLeccion"]');
}
const leerLeccion = (p) => p.evaluate(() => ({
  lineas: [...document.querySelectorAll('#algoritmoLeccion .linea.encendida')].map((d) => Number(d.dataset.numero)),
  explicacion: document.getElementById('explicacionLeccion').textContent,
  progreso: document.getElementById('progresoLeccion').textContent,
}));

prueba('el panel de la lección enciende las líneas del escritorio en cada paso, con la explicación entera', async (url, n) => {
  for (const [algoritmo, ady, ejemplo] of [['secuencias', 4, 'u'], ['arboles', 8, 'escalera'], ['mats', 4, 'bloques'], ['cuaternario', 8, 'islas']]) {
    const nativos = pasosConLineas(algoritmo, ady, path.join(ejemplos, `${ejemplo}.pbm`));
    if (!nativos) return;
    const p = await abrirPagina(n, `${url}#ejemplo=${ejemplo}&algoritmo=${algoritmo}&adyacencia=${ady}`);
    await conPanelLeccion(p);
    const antes = await leerLeccion(p);
    assert.deepEqual(antes.lineas, [], `${algoritmo}: antes del etiquetado no se enciende nada`);
    assert.equal(antes.progreso, 'Sin etiquetado en curso.');
    await p.focus('#lienzo');
    await teclas(p, 'ArrowRight');
    const vistos = await p.evaluate(async () => {
      const d = document.getElementById('deslizador');
      const r = [];
      for (let k = 1; k <= Number(d.max); k++) {
        d.value = String(k);
        d.dispatchEvent(new Event('input'));
        await Promise.resolve(); // the panel follows what the page has shown
        r[k] = {
          lineas: [...document.querySelectorAll('#algoritmoLeccion .linea.encendida')].map((e) => Number(e.dataset.numero)),
          explicacion: document.getElementById('explicacionLeccion').textContent,
          progreso: document.getElementById('progresoLeccion').textContent,
        };
      }
      return r;
    });
    const m = vistos.length - 1;
    assert.equal(m, nativos.length - 2, `${algoritmo}: M`);
    for (let k = 1; k <= m; k++) {
      assert.deepEqual(vistos[k].lineas, nativos[k].lineas, `${algoritmo}, paso ${k}: líneas`);
      assert.equal(vistos[k].progreso, `Paso ${k} de ${m}`);
      const pista = k === m ? ' Pulse «Paso siguiente» para volver a la imagen sin etiquetas.' : '';
      assert.equal(vistos[k].explicacion, nativos[k].texto + pista, `${algoritmo}, paso ${k}: explicación`);
    }
    assert.deepEqual(p.errores, []);
    await p.close();
  }
  // A question waiting hides the lines that would answer it; "Ocultar algoritmo" is remembered.
  const p = await abrirPagina(n, `${url}#ejemplo=u&algoritmo=secuencias&adyacencia=4`);
  await p.focus('#lienzo');
  if (await p.$eval('[data-orden="accionModoPregunta"]', (b) => b.getAttribute('aria-pressed')) !== 'true') await teclas(p, 'm');
  let pulsaciones = 0;
  while (await p.$eval('#pregunta', (e) => e.hidden) && pulsaciones++ < 60) await teclas(p, 'ArrowRight');
  const l = await leerLeccion(p);
  assert.deepEqual(l.lineas, []);
  assert.match(l.explicacion, /^¿Qué etiqueta.*\nRespuesta: Escriba la etiqueta/s);
  await p.type('#respuesta', '7');
  assert.match((await leerLeccion(p)).explicacion, /\nRespuesta: 7$/);
  await teclas(p, 'Escape');
  await p.click('[data-orden="accionModoPregunta"]');
  await p.click('#ocultarAlgoritmo');
  await p.reload();
  await p.waitForFunction(() => document.body.dataset.listo === '1');
  assert.equal(await p.$eval('#algoritmoLeccion', (e) => e.hidden), true, 'oculto también al volver');
  await p.click('#ocultarAlgoritmo');
  assert.deepEqual(p.errores, []);
  await p.close();
});

// The level each step of the desktop's --pasos works on, read from its text:
// the row for sequences, the block the run goes through for MATs.
const NIVELES = {
  secuencias: (t) => /^Fila (\d+)/.exec(t)?.[1],
  mats: (t) => (/toca el bloque (\d+)/.exec(t) ?? /los bloques (\d+) y/.exec(t) ?? /^Bloque (\d+) \(/.exec(t))?.[1],
};
prueba('los saltos caen en los pasos que dice el escritorio, hacia delante y hacia atrás', async (url, n) => {
  for (const [algoritmo, ady, ejemplo, nombreFila] of [['secuencias', 8, 'aleatoria', 'Fila siguiente'], ['mats', 4, 'bloques', 'Bloque siguiente']]) {
    const nativos = pasosNativos(algoritmo, ady, path.join(ejemplos, `${ejemplo}.pbm`));
    if (!nativos) return;
    const m = nativos.length - 2;
    // Each step's level: a step that names none stays with the one before; the final hold is one of its own.
    const nivel = [];
    for (let k = 1; k <= m; k++) nivel[k] = k === m ? 'final' : NIVELES[algoritmo](nativos[k]) ?? nivel[k - 1];
    const esperados = {
      e: (k) => nativos.findIndex((t, j) => j > k && j <= m && /etiqueta nueva/.test(t)),
      q: (k) => nativos.findIndex((t, j) => j > k && j <= m && /Equivalencias? anotadas?:/.test(t)),
      f: (k) => nivel.findIndex((v, j) => j > k && v !== nivel[k]),
      E: (k) => nativos.findLastIndex((t, j) => j < k && j >= 1 && /etiqueta nueva/.test(t)),
      F: (k) => {
        let j = k - 1;
        while (j >= 1 && nivel[j] === nivel[k]) j--;
        if (j < 1) return -1;
        while (j > 1 && nivel[j - 1] === nivel[j]) j--;
        return j;
      },
    };
    const p = await abrirPagina(n, `${url}#ejemplo=${ejemplo}&algoritmo=${algoritmo}&adyacencia=${ady}&paso=1`);
    assert.equal(await p.$eval('[data-orden="accionFilaSiguiente"]', (b) => b.textContent), nombreFila);
    await p.focus('#lienzo');
    const paso = async () => Number(/^Paso (\d+)/.exec((await leer(p)).contador)[1]);
    for (const [tecla, desde] of [['e', 1], ['q', 1], ['f', 1], ['E', m], ['F', m]]) {
      if (desde === m) await teclas(p, 'End');
      else await p.evaluate(() => document.querySelector('[data-orden="accionReiniciar"]').click());
      let k = await paso();
      for (let vuelta = 0; vuelta < m; vuelta++) {
        const destino = esperados[tecla](k);
        const adelante = tecla === tecla.toLowerCase();
        const nombre = { e: 'EtiquetaNueva', q: 'Equivalencia', f: 'Fila' }[tecla.toLowerCase()];
        const boton = `[data-orden="accion${nombre}${adelante ? 'Siguiente' : 'Anterior'}"]`;
        assert.equal(await p.$eval(boton, (b) => b.disabled), destino < 1, `${algoritmo} ${tecla} desde ${k}: botón`);
        if (!adelante) await p.keyboard.down('Shift');
        await p.keyboard.press(tecla.toLowerCase());
        if (!adelante) await p.keyboard.up('Shift');
        const ahora = await paso();
        if (destino < 1) { assert.equal(ahora, k, `${algoritmo} ${tecla} desde ${k}: no hay adónde ir`); break; }
        assert.equal(ahora, destino, `${algoritmo} ${tecla} desde ${k}`);
        k = ahora;
      }
    }
    assert.deepEqual(p.errores, []);
    await p.close();
  }
});

prueba('modo ejercicio: uno entero bien y otro mal, con su nota, las piezas en rojo y la solución', async (url, n) => {
  // Row 0: 11011, row 1: 11111. Sequences, 4-adjacency: the runs get 1, 2 and 1, with (1, 2); every final label is 1.
  const bytes = Buffer.alloc(128);
  bytes[0] = 0xd8;
  bytes[4] = 0xf8;
  const p = await abrirPagina(n, `${url}#imagen=${bytes.toString('base64url')}&algoritmo=secuencias&adyacencia=4`);
  // Large layout with an algorithm chosen: margins 10 and 40, cells of 18. The
  // canvas is found again each time: a click on a button below may scroll the page.
  const clic = async (f, c) => {
    const caja = await (await p.$('#lienzo')).boundingBox();
    await p.mouse.click(caja.x + 10 + 18 * c + 9, caja.y + 40 + 18 * f + 9);
  };
  const dar = async (f, c, etiqueta) => { await clic(f, c); await p.keyboard.type(etiqueta); await p.keyboard.press('Enter'); };
  const aviso = () => p.$eval('#estadoEjercicio', (e) => e.textContent);
  const nota = () => p.$eval('#notaEjercicio', (e) => e.textContent);
  const color = (x, y) => p.evaluate((x, y) => [...document.getElementById('lienzo').getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)], x, y);
  const par = async (texto) => { await p.type('#entradaPar', texto); await p.keyboard.press('Enter'); };
  const hacer = async (provisionales, pares, finales) => {
    await p.click('[data-orden="accionModoEjercicio"]');
    assert.equal(await p.$eval('#panelEjercicio', (e) => e.hidden), false);
    for (const [f, c, e] of provisionales) await dar(f, c, e);
    for (const t of pares) await par(t);
    await p.click('[data-orden="botonFase"]');
    for (const [f, c, e] of finales) await dar(f, c, e);
    await p.click('[data-orden="botonComprobar"]');
  };

  // Without an algorithm there is nothing to mark yet, and the page says so.
  await p.click('[data-orden="accionInterrumpir"]');
  await p.click('[data-orden="accionModoEjercicio"]');
  assert.match((await leer(p)).aviso, /^Elija antes el algoritmo de etiquetado/);
  await p.click('[data-orden="accionSecuencias"]');

  await hacer([[0, 0, '1'], [0, 3, '2'], [1, 2, '1']], ['1 2'], [[0, 1, '1'], [0, 4, '1'], [1, 0, '1']]);
  assert.equal(await nota(), 'Etiquetas provisionales: 3 de 3; equivalencias: 1 de 1; etiquetas finales: correctas. ¡Todo correcto!');
  assert.deepEqual(await p.$$eval('#listaPares li', (li) => li.map((e) => e.textContent)), ['(1, 2)']);
  await p.click('[data-orden="accionModoEjercicio"]');
  await p.click('#dialogoSalirEjercicio button[value="aceptar"]');
  await p.waitForFunction(() => document.getElementById('panelEjercicio').hidden); // asked first: something was written

  // Another image, another exercise; first the messages for what is not a label or a pair.
  const otra = Buffer.concat([bytes.subarray(0, 127), Buffer.from([1])]).toString('base64url'); // and cell (31, 31)
  await p.evaluate((f) => { location.hash = f; }, `imagen=${otra}&algoritmo=secuencias&adyacencia=4`);
  await p.waitForFunction((o) => location.hash.includes(o), {}, otra);
  await p.click('[data-orden="accionModoEjercicio"]');
  await clic(5, 5);
  assert.match(await aviso(), /^Esa celda es del fondo/);
  await dar(0, 0, 'x');
  assert.match(await aviso(), /«x» no es una etiqueta/);
  await p.click('[data-orden="accionModoEjercicio"]'); // nothing written yet: it leaves without asking
  await hacer([[0, 0, '1'], [0, 4, '3'], [1, 0, '1'], [31, 31, '4']], [], []);
  await p.click('[data-orden="botonFase"]');
  await par('1 7');
  assert.match(await aviso(), /Ninguna pieza tiene la etiqueta 7/);
  await p.$eval('#entradaPar', (e) => { e.value = ''; });
  await par('1 3');
  await p.click('[data-orden="botonFase"]');
  for (const [f, c, e] of [[0, 0, '1'], [0, 3, '1'], [1, 1, '2'], [31, 31, '4']]) await dar(f, c, e);
  await p.click('[data-orden="botonComprobar"]');
  assert.equal(await nota(), 'Etiquetas provisionales: 2 de 4; equivalencias: 0 de 1, falta (1, 2), sobra (1, 3); etiquetas finales: 2 de 4. '
    + 'Las piezas en rojo no coinciden (en la fase que se ve). «Ver la solución» muestra el primer paso en que difiere.');
  // The final labels on screen: the bottom run is wrong (red), the first one right (blue).
  assert.deepEqual(await color(12, 60), [230, 0, 0]);
  assert.deepEqual(await color(12, 42), [0, 170, 255]);
  await p.click('[data-orden="botonFase"]');
  assert.deepEqual(await color(66, 42), [230, 0, 0], 'la segunda etiqueta provisional');
  assert.deepEqual(await color(12, 60), [0, 170, 255]);
  await p.click('[data-orden="botonVerSolucion"]');
  const s = await leer(p);
  assert.match(s.contador, /^Paso 2 de \d+$/, 'la primera diferencia: la etiqueta del segundo tramo');
  assert.equal(s.estado, 'Fila 0, columnas 3 a 4: el tramo recibe la etiqueta nueva 2.');
  assert.equal(await p.$eval('#cuerpoEjercicio', (e) => e.disabled), true, 'el intento espera mientras se ve la solución');
  await p.focus('#lienzo');
  await teclas(p, 'End');
  await teclas(p, 'Enter');
  assert.equal(await p.$eval('#cuerpoEjercicio', (e) => e.disabled), false, 'tras la solución vuelve el ejercicio');
  assert.match(await nota(), /^Etiquetas provisionales: 2 de 4/);
  assert.deepEqual(p.errores, []);
  await p.close();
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

const servidor = await servir(sitio);
const navegador = await abrirNavegador();
let fallos = 0;
try {
  for (const { nombre, f } of pruebas) {
    try {
      await f(servidor.url, navegador);
      console.log(`bien   ${nombre}`);
    } catch (e) {
      fallos++;
      console.log(`FALLO  ${nombre}\n       ${e.message.replace(/\n/g, '\n       ')}`);
    }
  }
} finally {
  await navegador.close();
  servidor.cerrar();
}
if (!nativo) console.log('(sin el programa de escritorio: los textos de los pasos no se han comparado)');
process.exit(fallos ? 1 : 0);
