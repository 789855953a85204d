// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the measurements share: the site served on
// loopback from its folder, and Debian's Chromium started headless, driven
// through its DevTools pipe (chromium.mjs).

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { lanzar } from './chromium.mjs';

const TIPOS = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.txt': 'text/plain; charset=utf-8', '.pbm': 'image/x-portable-bitmap',
};

// Serves `carpeta` on 127.0.0.1 on a free port; resolves to { url, cerrar }.
export function servir(carpeta) {
  const raiz = path.resolve(carpeta);
  const servidor = createServer(async (pet, res) => {
    const ruta = decodeURIComponent(new URL(pet.url, 'http://x').pathname);
    const archivo = path.resolve(raiz, '.' + (ruta.endsWith('/') ? ruta + 'index.html' : ruta));
    if (!archivo.startsWith(raiz + path.sep)) { res.writeHead(403).end(); return; }
    try {
      const datos = await readFile(archivo);
      res.writeHead(200, { 'Content-Type': TIPOS[path.extname(archivo)] ?? 'application/octet-stream' });
      res.end(datos);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((hecho) => servidor.listen(0, '127.0.0.1', () => {
    hecho({ url: `http://127.0.0.1:${servidor.address().port}/`, cerrar: () => servidor.close() });
  }));
}

// Chromium headless with a fresh profile; --no-sandbox only where it must (as root).
export async function abrirNavegador() {
  const perfil = mkdtempSync(path.join(tmpdir(), 'ved-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', `--user-data-dir=${perfil}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const navegador = await lanzar({ executablePath: process.env.VED_CHROMIUM || '/usr/bin/chromium', args });
  const cerrar = navegador.close.bind(navegador);
  navegador.close = async () => { await cerrar(); rmSync(perfil, { recursive: true, force: true }); };
  return navegador;
}

// A page at `url` once the core has loaded; every console error and page
// exception is kept in `pagina.errores`.
export async function abrirPagina(navegador, url, { ancho = 1280, alto = 900, escala = 1 } = {}) {
  const pagina = await navegador.newPage();
  pagina.errores = [];
  pagina.on('pageerror', (e) => pagina.errores.push(String(e)));
  pagina.on('console', (m) => { if (m.type() === 'error') pagina.errores.push(m.text()); });
  await pagina.setViewport({ width: ancho, height: alto, deviceScaleFactor: escala });
  await pagina.goto(url);
  await pagina.waitForFunction(() => document.body?.dataset.listo === '1', { timeout: 20000 });
  return pagina;
}
