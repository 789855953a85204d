// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, driven as a person would, through
// keys, buttons, the file picker and links; step texts are checked against
// the desktop program's `--pasos` when its path is given.
//   node pruebas/navegador.mjs SITIO [VED_NATIVO]

import { servir, abrirNavegador } from './comun.mjs';
import { sitio, nativo, pruebas } from './apoyo.mjs';
import './casos-corrida.mjs';
import './casos-imagen.mjs';
import './casos-leccion.mjs';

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
