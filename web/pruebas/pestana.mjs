// SPDX-License-Identifier: GPL-3.0-or-later
// One tab of the browser and its elements, with the calls the tests and the
// measurements make, in the shape people who write browser tests know.

import { EventEmitter } from 'node:events';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { setTimeout as esperar } from 'node:timers/promises';
import { Teclado, Raton, Tactil } from './entrada.mjs';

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
  #ciclo = [];
  #traza = null;
  #cargador = null;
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
    e.on('Page.lifecycleEvent', ({ frameId, loaderId, name }) => {
      // The main frame's id is the tab's; frames inside it load on their own.
      if (frameId !== this.#destino) return;
      if (name === 'init') this.#cargador = loaderId;
      this.#ciclo.push({ loaderId, name });
      this.#esperandoCiclo = this.#esperandoCiclo.filter((w) => !w());
    });
    const cerrada = () => {
      if (this.cerrada) return;
      this.cerrada = true;
      this.#conexion.sesiones.delete(this.#sesion);
      this.#esperandoCiclo = this.#esperandoCiclo.filter((w) => !w());
      this.emit('close');
    };
    e.on('Tracing.dataCollected', ({ value }) => {
      const t = this.#traza;
      if (t) for (const v of value) t.eventos.push(v);
    });
    e.on('Tracing.tracingComplete', () => this.#traza?.completa());
    e.on('Inspector.detached', cerrada);
    e.on('cerrada', cerrada);
    return e;
  }

  // Chromium's own record of what the tab's threads do (what the browser's
  // performance panel shows) while `f` runs, with the trace's `categorias`:
  // { valor: what f gave, eventos: the trace's events }.
  async trazar(categorias, f) {
    const eventos = [];
    const completa = new Promise((r) => { this.#traza = { eventos, completa: r }; });
    await this.enviar('Tracing.start', {
      transferMode: 'ReportEvents', traceConfig: { includedCategories: categorias, recordMode: 'recordAsMuchAsPossible' },
    });
    let valor;
    try {
      valor = await f();
    } finally {
      await this.enviar('Tracing.end');
      await completa;
      this.#traza = null;
    }
    return { valor, eventos };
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

  // Resolves when the lifecycle event `nombre` of a load that `cargador`
  // accepts (by its id) has come to the main frame.
  #esperarCiclo(cargador, nombre, timeout) {
    return new Promise((resolver, rechazar) => {
      const reloj = timeout ? setTimeout(() => rechazar(new Error(`la página no ha cargado en ${timeout} ms`)), timeout) : null;
      const listo = () => {
        if (this.cerrada) rechazar(new Error('la página se ha cerrado mientras cargaba'));
        else if (!this.#ciclo.some((c) => c.name === nombre && cargador(c.loaderId))) return false;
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
    await this.#esperarCiclo((c) => c === r.loaderId, waitUntil === 'domcontentloaded' ? 'DOMContentLoaded' : 'load', timeout);
  }

  // Loads the page again and waits as `goto` does.
  async reload({ timeout = 30000, waitUntil = 'load' } = {}) {
    const antes = this.#cargador;
    await this.enviar('Page.reload');
    await this.#esperarCiclo((c) => c !== antes, waitUntil === 'domcontentloaded' ? 'DOMContentLoaded' : 'load', timeout);
  }

  title() {
    return this.evaluate(() => document.title);
  }

  content() {
    return this.evaluate(() => document.documentElement.outerHTML);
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
