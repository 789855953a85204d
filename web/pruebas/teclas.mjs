// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a test can press, as a US keyboard sends them to the page: the
// `key` and `code` of the DOM event, the legacy key code, and the text typed.

const teclas = new Map();
const poner = (key, code, keyCode, extra = {}) => teclas.set(key, { key, code, keyCode, ...extra });

for (let i = 0; i < 26; i++) {
  const minuscula = String.fromCharCode(97 + i), mayuscula = String.fromCharCode(65 + i);
  poner(minuscula, `Key${mayuscula}`, 65 + i, { shiftKey: mayuscula });
  poner(mayuscula, `Key${mayuscula}`, 65 + i);
}
const conMayus = ')!@#$%^&*(';
for (let i = 0; i < 10; i++) {
  poner(String(i), `Digit${i}`, 48 + i, { shiftKey: conMayus[i] });
  poner(conMayus[i], `Digit${i}`, 48 + i);
}
for (const [key, code, keyCode, shiftKey] of [
  ['-', 'Minus', 189, '_'], ['=', 'Equal', 187, '+'], [',', 'Comma', 188, '<'], ['.', 'Period', 190, '>'],
  ['/', 'Slash', 191, '?'], [';', 'Semicolon', 186, ':'], ["'", 'Quote', 222, '"'], ['[', 'BracketLeft', 219, '{'],
  [']', 'BracketRight', 221, '}'], ['\\', 'Backslash', 220, '|'], ['`', 'Backquote', 192, '~'],
]) {
  poner(key, code, keyCode, { shiftKey });
  poner(shiftKey, code, keyCode);
}
poner(' ', 'Space', 32);
poner('Enter', 'Enter', 13, { text: '\r' });
teclas.set('\r', teclas.get('Enter'));
teclas.set('\n', teclas.get('Enter'));
for (const [key, keyCode] of [
  ['Backspace', 8], ['Tab', 9], ['Escape', 27], ['PageUp', 33], ['PageDown', 34], ['End', 35], ['Home', 36],
  ['ArrowLeft', 37], ['ArrowUp', 38], ['ArrowRight', 39], ['ArrowDown', 40], ['Insert', 45], ['Delete', 46],
]) poner(key, key, keyCode);
for (let i = 1; i <= 12; i++) poner(`F${i}`, `F${i}`, 111 + i);
for (const [key, keyCode] of [['Shift', 16], ['Control', 17], ['Alt', 18], ['Meta', 91]]) {
  poner(key, `${key}Left`, keyCode, { location: 1 });
}

const MODIFICADORES = { Alt: 1, Control: 2, Meta: 4, Shift: 8 };

export const bitModificador = (key) => MODIFICADORES[key] ?? 0;
export const teclaConocida = (key) => teclas.has(key);

// What the page receives for `tecla` with `modificadores` held: with Shift,
// the shifted key; with Control, Alt or Meta, no text.
export function describirTecla(tecla, modificadores) {
  const t = teclas.get(tecla);
  if (!t) throw new Error(`tecla desconocida: «${tecla}»`);
  const mayus = modificadores & MODIFICADORES.Shift;
  const key = mayus && t.shiftKey ? t.shiftKey : t.key;
  let text = t.text ?? (key.length === 1 ? key : '');
  if (modificadores & ~MODIFICADORES.Shift) text = '';
  return { key, code: t.code, keyCode: t.keyCode, text, location: t.location ?? 0 };
}
