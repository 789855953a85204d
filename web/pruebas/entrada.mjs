// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard, the mouse and the touch screen of a tab, as a person uses
// them: each press, move and release goes to the page as the real one would.

import { setTimeout as esperar } from 'node:timers/promises';
import { describirTecla, bitModificador, teclaConocida } from './teclas.mjs';

// Keys as a keyboard sends them: down, then up, with the modifiers held.
export class Teclado {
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

export class Raton {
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

export class Tactil {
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
