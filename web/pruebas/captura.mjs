// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the page for a person to look at:
//   node pruebas/captura.mjs SITIO CARPETA_SALIDA
import path from 'node:path';
import { servir, abrirNavegador, abrirPagina } from './comun.mjs';

const [sitio, salida] = process.argv.slice(2);
const s = await servir(sitio);
const n = await abrirNavegador();
try {
  const casos = [
    ['edicion-pequena.png', '#ejemplo=u', { ancho: 900, alto: 760 }],
    ['edicion-ancha.png', '#ejemplo=letras', { ancho: 1400, alto: 1000 }],
    ['arboles-ancha.png', '#ejemplo=u&algoritmo=arboles&adyacencia=4&paso=30', { ancho: 1400, alto: 1000 }],
    ['secuencias-final.png', '#ejemplo=escalera&algoritmo=secuencias&adyacencia=8&paso=9999', { ancho: 1400, alto: 1000 }],
    ['cuaternario-dpr2.png', '#ejemplo=islas&algoritmo=cuaternario&adyacencia=8&paso=20', { ancho: 1100, alto: 900, escala: 2 }],
    ['mats-pequena.png', '#ejemplo=bloques&algoritmo=mats&adyacencia=4&paso=12', { ancho: 900, alto: 760 }],
  ];
  for (const [nombre, fragmento, tam] of casos) {
    const p = await abrirPagina(n, s.url + fragmento, tam);
    await p.screenshot({ path: path.join(salida, nombre) });
    if (p.errores.length) console.log(nombre, p.errores);
    await p.close();
  }
} finally {
  await n.close();
  s.cerrar();
}
