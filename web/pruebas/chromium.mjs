// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium driven over its DevTools pipe (--remote-debugging-pipe:
// commands in on descriptor 3, answers and events out on 4, each a JSON text
// ended by a NUL byte), so the browser tests need nothing but Debian packages:
// no npm, no WebSocket (Debian's node 18 has none). The pages it opens answer
// the calls the tests and the measurements make, in the shape people who
// write browser tests know (newPage, goto, evaluate, waitForFunction, $eval,
// click, keyboard, mouse, uploadFile, screenshot…). Only what the tests need.

import { spawn } from 'node:child_process';
import { Conexion } from './tuberia.mjs';
import { Pagina } from './pestana.mjs';

// What every run of the browser wants whatever the caller asks: the same
// colours as the desktop's pictures (sRGB), no pop-up, tab or timer slowed
// down because nobody looks at it, nothing fetched from outside.
const ARGUMENTOS_FIJOS = [
  '--allow-pre-commit-input', '--disable-background-networking', '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows', '--disable-breakpad', '--disable-client-side-phishing-detection',
  '--disable-component-extensions-with-background-pages', '--disable-crash-reporter', '--disable-default-apps',
  '--disable-dev-shm-usage', '--disable-extensions', '--disable-hang-monitor', '--disable-infobars',
  '--disable-ipc-flooding-protection', '--disable-popup-blocking', '--disable-prompt-on-repost',
  '--disable-renderer-backgrounding', '--disable-search-engine-choice-screen', '--disable-sync',
  '--enable-automation', '--force-color-profile=srgb', '--metrics-recording-only', '--no-first-run',
  '--password-store=basic', '--use-mock-keychain', '--hide-scrollbars', '--mute-audio',
  '--disable-features=Translate,AcceptCHFrame,MediaRouter,OptimizationHints,ProcessPerSiteUpToMainFrameThreshold,IsolateSandboxedIframes',
];

// The running browser: newPage(), pages(), version(), close(), process().
export class Navegador {
  #proceso;
  #conexion;
  #paginas = new Set();
  #vistaInicial;

  constructor(proceso, conexion, vistaInicial) {
    this.#proceso = proceso;
    this.#conexion = conexion;
    this.#vistaInicial = vistaInicial;
  }

  async newPage() {
    const p = await Pagina.abrir(this.#conexion, this.#vistaInicial);
    this.#paginas.add(p);
    p.once('close', () => this.#paginas.delete(p));
    return p;
  }

  pages() {
    return [...this.#paginas];
  }

  process() {
    return this.#proceso;
  }

  async version() {
    return (await this.#conexion.enviar('Browser.getVersion')).product;
  }

  // Asks the browser to close; after 5 s, ends its process group.
  async close() {
    const proceso = this.#proceso;
    if (proceso.exitCode !== null || proceso.signalCode !== null) return;
    const fin = new Promise((r) => proceso.once('exit', r));
    this.#conexion.enviar('Browser.close').catch(() => {});
    const reloj = setTimeout(() => matar(proceso), 5000);
    await fin;
    clearTimeout(reloj);
  }
}

function matar(proceso) {
  try {
    process.kill(-proceso.pid, 'SIGKILL');
  } catch {
    proceso.kill('SIGKILL');
  }
}

// Starts `executablePath` with `args` after the fixed ones and waits until it
// answers on the pipe. `defaultViewport` is what every new page gets first
// (null: the browser's own). A browser that ends before answering fails with
// the last of what it said.
export async function lanzar({
  executablePath = '/usr/bin/chromium', args = [], defaultViewport = { width: 800, height: 600 }, timeout = 30000,
} = {}) {
  const proceso = spawn(executablePath, [...ARGUMENTOS_FIJOS, ...args, '--remote-debugging-pipe', 'about:blank'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true,
  });
  let dicho = '';
  proceso.stderr.on('data', (t) => { dicho = (dicho + t).slice(-4000); });
  // A test that ends abruptly must not leave the browser behind.
  const alSalir = () => matar(proceso);
  process.once('exit', alSalir);
  proceso.once('exit', () => process.removeListener('exit', alSalir));
  const conexion = new Conexion(proceso.stdio[3], proceso.stdio[4]);
  const termina = new Promise((_, rechazar) => {
    proceso.once('error', (e) => rechazar(new Error(`no se ha podido arrancar ${executablePath}: ${e.message}`)));
    proceso.once('exit', (codigo, senal) => {
      conexion.cerrar(`Chromium ha terminado (${senal ?? `código ${codigo}`})`);
      rechazar(new Error(`${executablePath} ha terminado (${senal ?? `código ${codigo}`}) antes de contestar:\n${dicho}`));
    });
  });
  termina.catch(() => {});
  let reloj;
  const tarde = new Promise((_, rechazar) => {
    reloj = setTimeout(() => rechazar(new Error(`${executablePath} no contesta en ${timeout} ms:\n${dicho}`)), timeout);
  });
  try {
    await Promise.race([conexion.enviar('Browser.getVersion'), termina, tarde]);
  } catch (e) {
    matar(proceso);
    throw e;
  } finally {
    clearTimeout(reloj);
  }
  return new Navegador(proceso, conexion, defaultViewport);
}
