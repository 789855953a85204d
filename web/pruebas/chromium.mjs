// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium driven over its DevTools pipe (--remote-debugging-pipe:
// commands in on descriptor 3, answers and events out on 4, each a JSON text
// ended by a NUL byte), so the browser tests need nothing but Debian packages:
// no npm, no WebSocket (Debian's node 18 has none). The pages it opens answer
// the calls the tests and the measurements make, in the shape people who
// write browser tests know (newPage, goto, evaluate, waitForFunction, $eval,
// click, keyboard, mouse, uploadFile, screenshot…). Only what the tests need.

import { spawn } from 'node:child_process';
import { EventEmitter } from 'node:events';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { setTimeout as esperar } from 'node:timers/promises';
import { describirTecla, bitModificador, teclaConocida } from './teclas.mjs';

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

// The browser's end of the pipe: numbered commands with their answers, and
// events handed to the session (page) they belong to.
class Conexion {
  #entrada;
  #siguiente = 1;
  #pendientes = new Map();
  #trozos = [];
  sesiones = new Map();
  cerrada = null;

  constructor(entrada, salida) {
    this.#entrada = entrada;
    salida.on('data', (trozo) => this.#recibir(trozo));
    salida.on('close', () => this.cerrar('Chromium ha cerrado su tubería'));
    entrada.on('error', () => {});
  }

  #recibir(trozo) {
    let desde = 0;
    for (let fin = trozo.indexOf(0); fin !== -1; fin = trozo.indexOf(0, desde)) {
      this.#trozos.push(trozo.subarray(desde, fin));
      const texto = Buffer.concat(this.#trozos).toString('utf8');
      this.#trozos = [];
      desde = fin + 1;
      this.#mensaje(JSON.parse(texto));
    }
    if (desde < trozo.length) this.#trozos.push(trozo.subarray(desde));
  }

  #mensaje(m) {
    if (m.id !== undefined) {
      const p = this.#pendientes.get(m.id);
      if (!p) return;
      this.#pendientes.delete(m.id);
      if (m.error) {
        p.error.message = `${p.metodo}: ${m.error.message}${m.error.data ? ` (${m.error.data})` : ''}`;
        p.rechazar(p.error);
      } else {
        p.resolver(m.result);
      }
    } else if (m.method === 'Target.detachedFromTarget') {
      this.cerrarSesion(m.params.sessionId, 'la página se ha cerrado');
    } else if (m.method === 'Inspector.targetCrashed') {
      this.cerrarSesion(m.sessionId, 'la página se ha estrellado');
    } else {
      this.sesiones.get(m.sessionId ?? '')?.emit(m.method, m.params);
    }
  }

  // What a tab that is gone still waits for fails, and its page hears of it.
  cerrarSesion(sesion, motivo) {
    for (const [id, p] of this.#pendientes) {
      if (p.sesion !== sesion) continue;
      this.#pendientes.delete(id);
      p.error.message = `${p.metodo}: ${motivo}`;
      p.rechazar(p.error);
    }
    this.sesiones.get(sesion)?.emit('cerrada');
  }

  enviar(metodo, params = {}, sesion) {
    if (this.cerrada) return Promise.reject(new Error(`${metodo}: ${this.cerrada}`));
    const id = this.#siguiente++;
    // Made here, so that a failure shows the test line that asked.
    const error = new Error(metodo);
    const m = sesion ? { id, method: metodo, params, sessionId: sesion } : { id, method: metodo, params };
    return new Promise((resolver, rechazar) => {
      this.#pendientes.set(id, { resolver, rechazar, metodo, error, sesion });
      this.#entrada.write(JSON.stringify(m) + '\0');
    });
  }

  cerrar(motivo) {
    if (this.cerrada) return;
    this.cerrada = motivo;
    for (const p of this.#pendientes.values()) {
      p.error.message = `${p.metodo}: ${motivo}`;
      p.rechazar(p.error);
    }
    this.#pendientes.clear();
    for (const s of this.sesiones.values()) s.emit('cerrada');
  }
}

// A value of the page as it arrives over the pipe, or the page's exception as an Error.
function resultado(r) {
  if (r.exceptionDetails) {
    const d = r.exceptionDetails;
    throw new Error(`en la página: ${d.exception?.description ?? d.text}`);
  }
  const v = r.result;
  if ('value' in v) return v.value;
  if (v.unserializableValue !== undefined) {
    const u = v.unserializableValue;
    return u.endsWith('n') ? BigInt(u.slice(0, -1)) : Number(u);
  }
  return undefined;
}

const argumento = (v) => (v instanceof Elemento ? { objectId: v.objeto } : v === undefined ? {} : { value: v });

// An element of the page, kept alive in the page until it closes.
export class Elemento {
  constructor(pagina, objeto) {
    this.pagina = pagina;
    this.objeto = objeto;
  }

  // `f(element, ...args)` in the page; its value, sent back as JSON.
  async evaluate(f, ...args) {
    return this.pagina.llamar(this.objeto, f, [this, ...args]);
  }

  async $eval(selector, f, ...args) {
    const e = await this.$(selector);
    if (!e) throw new Error(`no hay ningún elemento «${selector}»`);
    return e.evaluate(f, ...args);
  }

  async $(selector) {
    return this.pagina.elemento(this.objeto, (e, s) => e.querySelector(s), [this, selector]);
  }

  async boundingBox() {
    return this.evaluate((e) => {
      if (e.getClientRects().length === 0) return null;
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
  }

  // The middle of the element, scrolled into view first, as a click would find it.
  async #centro() {
    const c = await this.evaluate((e) => {
      if (!e.isConnected) return 'no está en el documento';
      let r = e.getBoundingClientRect();
      if (r.bottom < 0 || r.right < 0 || r.top > innerHeight || r.left > innerWidth) {
        e.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' });
        r = e.getBoundingClientRect();
      }
      if (r.width === 0 && r.height === 0) return 'no se ve';
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    if (typeof c === 'string') throw new Error(`no se puede pulsar el elemento: ${c}`);
    return c;
  }

  async click(opciones = {}) {
    const { x, y } = await this.#centro();
    await this.pagina.mouse.click(x, y, opciones);
  }

  async hover() {
    const { x, y } = await this.#centro();
    await this.pagina.mouse.move(x, y);
  }

  async focus() {
    await this.evaluate((e) => e.focus());
  }

  async type(texto, opciones) {
    await this.focus();
    await this.pagina.keyboard.type(texto, opciones);
  }

  // Chromium fires the input's `input` and `change` events itself.
  async uploadFile(...rutas) {
    await this.pagina.enviar('DOM.setFileInputFiles', { objectId: this.objeto, files: rutas.map((r) => path.resolve(r)) });
  }

  async dispose() {
    await this.pagina.enviar('Runtime.releaseObject', { objectId: this.objeto }).catch(() => {});
  }
}

// Keys as a keyboard sends them: down, then up, with the modifiers held.
class Teclado {
  #pagina;
  #pulsadas = new Set();
  modificadores = 0;

  constructor(pagina) {
    this.#pagina = pagina;
  }

  async down(tecla, { text } = {}) {
    const d = describirTecla(tecla, this.modificadores);
    const repetida = this.#pulsadas.has(d.code);
    this.#pulsadas.add(d.code);
    this.modificadores |= bitModificador(d.key);
    const texto = text ?? d.text;
    await this.#pagina.enviar('Input.dispatchKeyEvent', {
      type: texto ? 'keyDown' : 'rawKeyDown', modifiers: this.modificadores, windowsVirtualKeyCode: d.keyCode,
      code: d.code, key: d.key, text: texto, unmodifiedText: texto, autoRepeat: repetida, location: d.location,
      isKeypad: d.location === 3,
    });
  }

  async up(tecla) {
    const d = describirTecla(tecla, this.modificadores);
    this.modificadores &= ~bitModificador(d.key);
    this.#pulsadas.delete(d.code);
    await this.#pagina.enviar('Input.dispatchKeyEvent', {
      type: 'keyUp', modifiers: this.modificadores, key: d.key, windowsVirtualKeyCode: d.keyCode, code: d.code,
      location: d.location,
    });
  }

  async press(tecla, { delay = 0, text } = {}) {
    await this.down(tecla, { text });
    if (delay) await esperar(delay);
    await this.up(tecla);
  }

  // Known keys are pressed; any other character is typed as text.
  async type(texto, { delay = 0 } = {}) {
    for (const c of texto) {
      if (teclaConocida(c)) await this.press(c, { delay });
      else await this.sendCharacter(c);
      if (delay) await esperar(delay);
    }
  }

  async sendCharacter(c) {
    await this.#pagina.enviar('Input.insertText', { text: c });
  }
}

const BOTONES = { left: 1, right: 2, middle: 4, back: 8, forward: 16 };

class Raton {
  #pagina;
  #x = 0;
  #y = 0;
  #botones = 0;

  constructor(pagina) {
    this.#pagina = pagina;
  }

  #boton() {
    return Object.keys(BOTONES).find((b) => this.#botones & BOTONES[b]) ?? 'none';
  }

  #evento(tipo, extra = {}) {
    return this.#pagina.enviar('Input.dispatchMouseEvent', {
      type: tipo, x: this.#x, y: this.#y, modifiers: this.#pagina.keyboard.modificadores, buttons: this.#botones, ...extra,
    });
  }

  // In `steps` even moves from where the mouse is, as a hand drags.
  async move(x, y, { steps = 1 } = {}) {
    const [x0, y0] = [this.#x, this.#y];
    for (let i = 1; i <= steps; i++) {
      this.#x = x0 + ((x - x0) * i) / steps;
      this.#y = y0 + ((y - y0) * i) / steps;
      await this.#evento('mouseMoved', { button: this.#boton() });
    }
  }

  async down({ button = 'left', clickCount = 1 } = {}) {
    this.#botones |= BOTONES[button];
    await this.#evento('mousePressed', { button, clickCount });
  }

  async up({ button = 'left', clickCount = 1 } = {}) {
    this.#botones &= ~BOTONES[button];
    await this.#evento('mouseReleased', { button, clickCount });
  }

  async click(x, y, { button = 'left', count = 1, clickCount = count, delay = 0 } = {}) {
    await this.move(x, y);
    for (let i = 1; i <= clickCount; i++) {
      await this.down({ button, clickCount: i });
      if (delay) await esperar(delay);
      await this.up({ button, clickCount: i });
    }
  }

  async wheel({ deltaX = 0, deltaY = 0 } = {}) {
    await this.#evento('mouseWheel', { deltaX, deltaY, pointerType: 'mouse' });
  }
}

class Tactil {
  #pagina;

  constructor(pagina) {
    this.#pagina = pagina;
  }

  #evento(type, puntos) {
    return this.#pagina.enviar('Input.dispatchTouchEvent', {
      type, touchPoints: puntos.map(([x, y]) => ({ x, y })), modifiers: this.#pagina.keyboard.modificadores,
    });
  }

  touchStart(x, y) { return this.#evento('touchStart', [[x, y]]); }
  touchMove(x, y) { return this.#evento('touchMove', [[x, y]]); }
  touchEnd() { return this.#evento('touchEnd', []); }

  async tap(x, y) {
    await this.touchStart(x, y);
    await this.touchEnd();
  }
}

// A message of the page's console: console.* calls and the browser's own
// entries (a file that failed to load, for one).
class MensajeConsola {
  #tipo;
  #texto;

  constructor(tipo, texto) {
    this.#tipo = tipo === 'warning' ? 'warn' : tipo;
    this.#texto = texto;
  }

  type() { return this.#tipo; }
  text() { return this.#texto; }
}

// One tab. Events: 'pageerror' (an Error), 'console' (type(), text()),
// 'request', 'requestfinished' and 'requestfailed' (url()), 'close'.
export class Pagina extends EventEmitter {
  #conexion;
  #sesion;
  #destino;
  #ciclo = new Set();
  #esperandoCiclo = [];
  #peticiones = new Map();
  #vista = null;

  constructor(conexion, destino, sesion) {
    super();
    this.#conexion = conexion;
    this.#destino = destino;
    this.#sesion = sesion;
    this.keyboard = new Teclado(this);
    this.mouse = new Raton(this);
    this.touchscreen = new Tactil(this);
    this.cerrada = false;
  }

  static async abrir(conexion, vistaInicial) {
    const { targetId } = await conexion.enviar('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await conexion.enviar('Target.attachToTarget', { targetId, flatten: true });
    const p = new Pagina(conexion, targetId, sessionId);
    conexion.sesiones.set(sessionId, p.#eventos());
    await Promise.all(['Page.enable', 'Runtime.enable', 'Network.enable', 'Log.enable'].map((m) => p.enviar(m)));
    await p.enviar('Page.setLifecycleEventsEnabled', { enabled: true });
    if (vistaInicial) await p.setViewport(vistaInicial);
    return p;
  }

  // The pipe's events for this tab, turned into the page's own.
  #eventos() {
    const e = new EventEmitter();
    e.on('Runtime.exceptionThrown', ({ exceptionDetails: d }) => {
      // "TypeError: …" and its stack, as the page's own Error would read.
      const descripcion = d.exception?.description ?? d.text;
      const nombre = d.exception?.className ?? 'Error';
      const primera = descripcion.split('\n')[0];
      const error = new Error(primera.startsWith(`${nombre}: `) ? primera.slice(nombre.length + 2) : primera);
      error.name = nombre;
      error.stack = descripcion;
      this.emit('pageerror', error);
    });
    e.on('Runtime.consoleAPICalled', ({ type, args }) => {
      const texto = args.map((a) => ('value' in a ? String(a.value) : a.unserializableValue ?? a.description ?? '')).join(' ');
      this.emit('console', new MensajeConsola(type, texto));
    });
    e.on('Log.entryAdded', ({ entry }) => {
      if (entry.source !== 'worker') this.emit('console', new MensajeConsola(entry.level, entry.text));
    });
    e.on('Network.requestWillBeSent', ({ requestId, request }) => {
      const peticion = { url: () => request.url, method: () => request.method };
      this.#peticiones.set(requestId, peticion);
      this.emit('request', peticion);
    });
    for (const [evento, nombre] of [['Network.loadingFinished', 'requestfinished'], ['Network.loadingFailed', 'requestfailed']]) {
      e.on(evento, ({ requestId }) => {
        const peticion = this.#peticiones.get(requestId);
        this.#peticiones.delete(requestId);
        if (peticion) this.emit(nombre, peticion);
      });
    }
    e.on('Page.lifecycleEvent', ({ loaderId, name }) => {
      this.#ciclo.add(`${loaderId} ${name}`);
      this.#esperandoCiclo = this.#esperandoCiclo.filter((w) => !w());
    });
    const cerrada = () => {
      if (this.cerrada) return;
      this.cerrada = true;
      this.#conexion.sesiones.delete(this.#sesion);
      this.#esperandoCiclo = this.#esperandoCiclo.filter((w) => !w());
      this.emit('close');
    };
    e.on('Inspector.detached', cerrada);
    e.on('cerrada', cerrada);
    return e;
  }

  enviar(metodo, params) {
    if (this.cerrada) return Promise.reject(new Error(`${metodo}: la página está cerrada`));
    return this.#conexion.enviar(metodo, params, this.#sesion);
  }

  // `f(...args)` called in the page on `objeto` (as `this`); its value as JSON.
  async llamar(objeto, f, args) {
    const r = await this.enviar('Runtime.callFunctionOn', {
      objectId: objeto, functionDeclaration: String(f), arguments: args.map(argumento),
      returnByValue: true, awaitPromise: true, userGesture: true,
    });
    return resultado(r);
  }

  // Like `llamar`, but the value is an element (or null) kept in the page.
  async elemento(objeto, f, args) {
    const r = await this.enviar('Runtime.callFunctionOn', {
      objectId: objeto, functionDeclaration: String(f), arguments: args.map(argumento), awaitPromise: true,
    });
    resultado(r);
    return r.result.objectId ? new Elemento(this, r.result.objectId) : null;
  }

  // A function of the page's own with its arguments (JSON, or elements of
  // this page), or an expression; its value as JSON.
  async evaluate(f, ...args) {
    const elemento = args.find((a) => a instanceof Elemento);
    if (elemento) return this.llamar(elemento.objeto, f, args);
    const expresion = typeof f === 'function'
      ? `(${f})(${args.map((a) => (a === undefined ? 'undefined' : JSON.stringify(a))).join(',')})`
      : String(f);
    const r = await this.enviar('Runtime.evaluate', { expression: expresion, returnByValue: true, awaitPromise: true, userGesture: true });
    return resultado(r);
  }

  // What `expresion` gives in the page, kept there: an element, a list, or null.
  async #objeto(expresion) {
    const r = await this.enviar('Runtime.evaluate', { expression: expresion });
    resultado(r);
    return r.result.objectId ? new Elemento(this, r.result.objectId) : null;
  }

  async $(selector) {
    return this.#objeto(`document.querySelector(${JSON.stringify(selector)})`);
  }

  async $$(selector) {
    const lista = await this.#objeto(`[...document.querySelectorAll(${JSON.stringify(selector)})]`);
    const { result } = await this.enviar('Runtime.getProperties', { objectId: lista.objeto, ownProperties: true });
    await lista.dispose();
    return result.filter((p) => /^\d+$/.test(p.name)).map((p) => new Elemento(this, p.value.objectId));
  }

  async $eval(selector, f, ...args) {
    const e = await this.$(selector);
    if (!e) throw new Error(`no hay ningún elemento «${selector}»`);
    try {
      return await e.evaluate(f, ...args);
    } finally {
      await e.dispose();
    }
  }

  async $$eval(selector, f, ...args) {
    const lista = await this.#objeto(`[...document.querySelectorAll(${JSON.stringify(selector)})]`);
    try {
      return await lista.evaluate(f, ...args);
    } finally {
      await lista.dispose();
    }
  }

  async #accion(selector, que) {
    const e = await this.$(selector);
    if (!e) throw new Error(`no hay ningún elemento «${selector}»`);
    try {
      await que(e);
    } finally {
      await e.dispose();
    }
  }

  click(selector, opciones) { return this.#accion(selector, (e) => e.click(opciones)); }
  focus(selector) { return this.#accion(selector, (e) => e.focus()); }
  hover(selector) { return this.#accion(selector, (e) => e.hover()); }
  type(selector, texto, opciones) { return this.#accion(selector, (e) => e.type(texto, opciones)); }

  // Polls `f(...args)` until it gives something true and returns that;
  // fails after `timeout` ms (0: never). A navigation meanwhile is waited out.
  async waitForFunction(f, { timeout = 30000, polling = 10 } = {}, ...args) {
    const limite = Date.now() + timeout;
    for (;;) {
      let v;
      try {
        v = await this.evaluate(f, ...args);
      } catch (e) {
        if (!/context|destroyed|navigat/i.test(e.message)) throw e;
      }
      if (v) return v;
      if (timeout && Date.now() > limite) throw new Error(`se ha esperado ${timeout} ms en vano a ${String(f).slice(0, 200)}`);
      await esperar(typeof polling === 'number' ? polling : 10);
    }
  }

  // The element once it is in the page (and seen, or hidden, if asked).
  async waitForSelector(selector, { visible = false, hidden = false, timeout = 30000 } = {}) {
    await this.waitForFunction((s, ver, oculto) => {
      const e = document.querySelector(s);
      const visto = !!e && getComputedStyle(e).visibility !== 'hidden' && e.getClientRects().length > 0;
      return oculto ? !visto : ver ? visto : !!e;
    }, { timeout }, selector, visible, hidden);
    return hidden ? null : this.$(selector);
  }

  async waitForTimeout(ms) {
    await esperar(ms);
  }

  // Resolves when the lifecycle event `nombre` of the load `cargador` has come.
  #esperarCiclo(cargador, nombre, timeout) {
    return new Promise((resolver, rechazar) => {
      const reloj = timeout ? setTimeout(() => rechazar(new Error(`la página no ha cargado en ${timeout} ms`)), timeout) : null;
      const listo = () => {
        if (this.cerrada) rechazar(new Error('la página se ha cerrado mientras cargaba'));
        else if (!this.#ciclo.has(`${cargador} ${nombre}`)) return false;
        else resolver();
        clearTimeout(reloj);
        return true;
      };
      if (!listo()) this.#esperandoCiclo.push(listo);
    });
  }

  // Goes to `url` and waits for its load event (or its DOMContentLoaded);
  // a change of the fragment alone loads nothing and returns at once.
  async goto(url, { timeout = 30000, waitUntil = 'load' } = {}) {
    const r = await this.enviar('Page.navigate', { url });
    if (r.errorText) throw new Error(`no se ha podido abrir ${url}: ${r.errorText}`);
    if (!r.loaderId) return;
    await this.#esperarCiclo(r.loaderId, waitUntil === 'domcontentloaded' ? 'DOMContentLoaded' : 'load', timeout);
  }

  url() {
    return this.evaluate(() => location.href);
  }

  async setViewport({ width, height, deviceScaleFactor = 1, isMobile = false, hasTouch = false }) {
    await this.enviar('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: isMobile });
    await this.enviar('Emulation.setTouchEmulationEnabled', { enabled: hasTouch });
    this.#vista = { width, height, deviceScaleFactor, isMobile, hasTouch };
  }

  viewport() {
    return this.#vista;
  }

  // PNG (or JPEG) of what is shown, of the whole page or of a rectangle;
  // written to `path` if given, and returned as a Buffer (or base64).
  async screenshot({ path: ruta, type = 'png', quality, fullPage = false, clip, encoding = 'binary' } = {}) {
    const params = { format: type };
    if (quality !== undefined && type !== 'png') params.quality = quality;
    if (fullPage) {
      const { cssContentSize: t } = await this.enviar('Page.getLayoutMetrics');
      clip = { x: 0, y: 0, width: Math.ceil(t.width), height: Math.ceil(t.height) };
    }
    if (clip) {
      params.clip = { scale: 1, ...clip };
      params.captureBeyondViewport = true;
    }
    const { data } = await this.enviar('Page.captureScreenshot', params);
    const datos = Buffer.from(data, 'base64');
    if (ruta) await writeFile(ruta, datos);
    return encoding === 'base64' ? data : datos;
  }

  async close() {
    if (this.cerrada) return;
    await this.#conexion.enviar('Target.closeTarget', { targetId: this.#destino });
    this.#conexion.cerrarSesion(this.#sesion, 'la página se ha cerrado');
  }
}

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
