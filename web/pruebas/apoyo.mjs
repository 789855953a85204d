// SPDX-License-Identifier: GPL-3.0-or-later
// What every group of browser cases shares: the command line, the desktop
// program's answers, reading the page, and the list the runner goes through.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export const [sitio, nativo] = process.argv.slice(2);
export const ejemplos = path.join(sitio, 'ejemplos');
export const ALGORITMOS = ['secuencias', 'arboles', 'mats', 'cuaternario'];

// "Paso N: text" of the desktop program, by step; null without the program.
export function pasosNativos(algoritmo, adyacencia, pbm) {
  if (!nativo || !existsSync(nativo)) return null;
  const salida = execFileSync(nativo, ['--etiquetar', algoritmo, '--adyacencia', String(adyacencia), '--pasos', pbm], { encoding: 'utf8' });
  const pasos = [];
  for (const linea of salida.split('\n')) {
    const m = /^Paso (\d+): (.*)$/.exec(linea);
    if (m) pasos[Number(m[1])] = m[2];
  }
  return pasos;
}

export const leer = (p) => p.evaluate(() => ({
  estado: document.getElementById('estado').textContent,
  contador: document.getElementById('contador').textContent,
  aviso: document.getElementById('aviso').hidden ? '' : document.getElementById('aviso').textContent,
  fragmento: location.hash,
}));
export const pixeles = (p) => p.evaluate(() => document.getElementById('lienzo').toDataURL());
export async function teclas(p, tecla, veces = 1) {
  for (let i = 0; i < veces; i++) await p.keyboard.press(tecla);
}

export const pruebas = [];
export const prueba = (nombre, f) => pruebas.push({ nombre, f });
