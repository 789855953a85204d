// SPDX-License-Identifier: GPL-3.0-or-later
// Browser cases: the lesson panel, the jumps and exercise mode.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { abrirPagina } from './comun.mjs';
import { sitio, nativo, ejemplos, ALGORITMOS, pasosNativos, leer, pixeles, teclas, prueba } from './apoyo.mjs';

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
  await p.waitForFunction(() => document.body?.dataset.listo === '1');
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

prueba('otro ejercicio: una imagen al azar de la semilla dada, el mismo algoritmo, y la siguiente semilla propuesta', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=u&algoritmo=mats&adyacencia=8`);
  await p.click('[data-orden="accionModoEjercicio"]');
  const pedir = async (semilla) => {
    await p.click('[data-orden="botonOtroEjercicio"]');
    const propuesta = await p.$eval('#semilla', (e) => e.value);
    if (semilla !== undefined) await p.$eval('#semilla', (e, s) => { e.value = s; }, semilla);
    await p.$eval('#densidad', (e) => { e.value = '40'; });
    await p.click('#dialogoAleatoria button[value="aceptar"]');
    await p.waitForFunction(() => !document.getElementById('dialogoAleatoria').open);
    await p.waitForFunction(() => /^Otro ejercicio/.test(document.getElementById('estadoEjercicio').textContent));
    return propuesta;
  };
  await pedir('999999999');
  const s = await leer(p);
  assert.doesNotMatch(s.fragmento, /ejemplo=/, 'la imagen ya no es el ejemplo');
  assert.match(s.fragmento, /&algoritmo=mats&adyacencia=8$/);
  assert.equal(await p.$eval('#estadoEjercicio', (e) => e.textContent),
    'Otro ejercicio, con la semilla 999999999. Etiquetas provisionales: haga clic en una pieza de la imagen.');
  assert.equal(await p.$eval('#panelEjercicio', (e) => e.hidden), false);
  const imagen = /imagen=([^&]*)/.exec(s.fragmento)[1];
  assert.equal(await pedir(), '0', 'la semilla siguiente, que vuelve a 0 tras la mayor');
  await p.waitForFunction((i) => !location.hash.includes(i), {}, imagen);
  assert.deepEqual(p.errores, []);
  await p.close();
});

prueba('hoja de ejercicios: el cuadro del escritorio, sus errores, las páginas con la imagen y la clave, e impresa en A4', async (url, n) => {
  const p = await abrirPagina(n, `${url}#ejemplo=u&algoritmo=arboles&adyacencia=4`);
  const abrirCuadro = async () => {
    await p.click('[data-orden="accionHojaEjercicios"]');
    await p.waitForFunction(() => document.getElementById('dialogoHojaEjercicios').open);
  };
  const pedir = async (campos) => {
    await abrirCuadro();
    await p.evaluate((c) => {
      for (const [id, v] of Object.entries(c)) {
        const e = document.getElementById(id);
        if (e.type === 'checkbox') e.checked = v; else e.value = v;
      }
    }, campos);
    await p.click('#dialogoHojaEjercicios button[value="aceptar"]');
  };
  // The desktop's defaults, with the algorithm and adjacency on screen.
  await abrirCuadro();
  assert.deepEqual(await p.evaluate(() => ['hojaAlgoritmo', 'hojaAdyacencia', 'hojaCantidad', 'hojaDensidad', 'hojaSemilla']
    .map((id) => document.getElementById(id).value).concat(document.getElementById('hojaSoloActual').checked)),
  ['2', '4', '4', '40', '1', false]);
  await p.click('#dialogoHojaEjercicios button[value="cancelar"]');

  for (const [campos, aviso] of [
    [{ hojaCantidad: '0' }, 'La cantidad de ejercicios debe estar entre 1 y 999.'],
    [{ hojaCantidad: '4', hojaDensidad: 'mucha' }, 'La densidad debe estar entre 5 y 95 (por ciento).'],
    [{ hojaDensidad: '40', hojaSemilla: '1000000000' }, 'La semilla debe estar entre 0 y 999999999.'],
  ]) {
    await p.evaluate(() => { document.getElementById('aviso').textContent = ''; });
    await pedir(campos);
    await p.waitForFunction(() => document.getElementById('aviso').textContent !== '');
    assert.equal(await p.$eval('#aviso', (e) => e.textContent), aviso);
    assert.equal(await p.$eval('#vistaHoja', (e) => e.open), false, `${aviso}: no se abre ninguna hoja`);
  }

  // The image on screen: its pages, its cells on the first grid of each, and the desktop's answer key.
  await pedir({ hojaSemilla: '1', hojaSoloActual: true });
  await p.waitForFunction(() => document.getElementById('vistaHoja').dataset.listo === '1');
  const hoja = await p.evaluate(async () => {
    const paginas = [];
    for (const img of document.querySelectorAll('#paginasHoja img')) {
      await img.decode();
      const c = new OffscreenCanvas(img.naturalWidth, img.naturalHeight).getContext('2d');
      c.drawImage(img, 0, 0);
      const [x, y, lado] = img.dataset.cuadricula.split(' ').map(Number);
      // Per cell: the middle on the exercise's picture, a corner on the answer's grid (the middle holds the label).
      const dentro = img.dataset.pagina === '1' ? lado >> 1 : 3;
      let vistas = '';
      for (let f = 0; f < 32; f++)
        for (let k = 0; k < 32; k++) vistas += c.getImageData(x + k * lado + dentro, y + f * lado + dentro, 1, 1).data[0] < 250 ? '1' : '0';
      paginas.push({ alt: img.alt, vistas });
    }
    return { paginas };
  });
  assert.equal(hoja.paginas.length, 2);
  const [ejercicio, solucion] = hoja.paginas;
  assert.match(ejercicio.alt, /^Ejercicio 1 de 1 · etiquetado por árboles binarios · 4-adyacencia · u\.pbm\n/);
  assert.equal(solucion.alt.split('\n').slice(-2).join('\n'),
    'Tabla de equivalencias, en el orden en que la anota el algoritmo: (2, 3) (2, 3) (2, 3)\nComponentes conexas: 1');
  const u = readFileSync(path.join(ejemplos, 'u.pbm'), 'utf8').replace(/^P1\s+(#.*\s+)*\d+\s+\d+\s+/, '').replace(/\s/g, '');
  assert.equal(ejercicio.vistas, u, 'las celdas negras de la imagen');
  assert.equal(solucion.vistas, u, 'las celdas etiquetadas de la solución');
  await p.click('#cerrarHoja');
  assert.equal(await p.$eval('#vistaHoja', (e) => e.open), false);

  // Random images: one page each, then one answer each; printed, one A4 page per page.
  await pedir({ hojaSoloActual: false, hojaAlgoritmo: '3', hojaCantidad: '3' });
  await p.waitForFunction(() => document.getElementById('vistaHoja').dataset.listo === '1');
  const alts = await p.$$eval('#paginasHoja img', (l) => l.map((i) => i.alt.split('\n')));
  assert.deepEqual(alts.map((a) => a[0]), [1, 2, 3, 1, 2, 3].map((k, i) =>
    `${i < 3 ? 'Ejercicio' : 'Solución del ejercicio'} ${k} de 3 · etiquetado por bloques MAT · 4-adyacencia · semilla ${k} (densidad 40 %)`));
  assert.match(alts[3].join('\n'), /Los bloques MAT no usan tabla de equivalencias/);
  const pdf = Buffer.from((await p.enviar('Page.printToPDF', { preferCSSPageSize: true })).data, 'base64').toString('latin1');
  assert.equal(pdf.match(/\/Type \/Page\b/g)?.length, 6, 'seis páginas impresas');
  assert.match(pdf, /\/MediaBox \[0 0 594\.9\d* 841\.9\d*\]/, 'en A4');
  assert.deepEqual(p.errores, []);
  await p.close();
});
