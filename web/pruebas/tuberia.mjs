// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's DevTools pipe: commands in on descriptor 3, answers and
// events out on 4, each a JSON text ended by a NUL byte.

// The browser's end of the pipe: numbered commands with their answers, and
// events handed to the session (page) they belong to.
export class Conexion {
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
