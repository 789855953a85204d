// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's keys: { orden } with the command's name, { velocidad } for
// L, N and R, or null for a key that does nothing here. The jumps go forward
// with their key and back with Mayús.

const SIMPLES = {
  ArrowRight: 'accionPasoSiguiente', ' ': 'accionPasoSiguiente', Enter: 'accionPasoSiguiente', PageDown: 'accionPasoSiguiente',
  ArrowLeft: 'accionPasoAnterior', PageUp: 'accionPasoAnterior', Home: 'accionReiniciar', End: 'accionTerminar',
  p: 'accionReproducir', P: 'accionReproducir', Escape: 'accionInterrumpir', i: 'accionIrAlPaso', I: 'accionIrAlPaso',
  m: 'accionModoPregunta', M: 'accionModoPregunta',
};
const VELOCIDADES = { l: 'lenta', n: 'normal', r: 'rapida' };
const SALTOS = {
  e: ['accionEtiquetaNuevaSiguiente', 'accionEtiquetaNuevaAnterior'],
  q: ['accionEquivalenciaSiguiente', 'accionEquivalenciaAnterior'],
  f: ['accionFilaSiguiente', 'accionFilaAnterior'],
};
// With Ctrl and Mayús: the panels.
const CON_CONTROL_Y_MAYUSCULAS = { e: 'accionModoEjercicio', l: 'accionLeccion' };
// With Ctrl: the image commands, open and save as on the desktop, undo and redo.
const CON_CONTROL = {
  e: 'accionEditar', l: 'accionEtiquetar', 1: 'accionSecuencias', 2: 'accionArbolesBinarios',
  3: 'accionMATs', 4: 'accionArbolesCuaternarios', j: 'accionAdyacencia', o: 'accionAbrir', a: 'accionAbrir',
  s: 'accionGuardar', g: 'accionGuardar', y: 'accionRehacer', p: 'accionImprimir',
};

export function ordenDeTecla(e) {
  if (e.altKey) return e.key === 'Backspace' && !e.ctrlKey ? { orden: 'accionDeshacer' } : null;
  if (e.ctrlKey || e.metaKey) {
    const k = e.key.toLowerCase();
    if (k === 'z') return { orden: e.shiftKey ? 'accionRehacer' : 'accionDeshacer' };
    if (e.shiftKey && CON_CONTROL_Y_MAYUSCULAS[k]) return { orden: CON_CONTROL_Y_MAYUSCULAS[k] };
    return CON_CONTROL[k] ? { orden: CON_CONTROL[k] } : null;
  }
  if (SIMPLES[e.key]) return { orden: SIMPLES[e.key] };
  const salto = SALTOS[e.key.toLowerCase()];
  if (salto) return { orden: salto[e.shiftKey ? 1 : 0] };
  const v = VELOCIDADES[e.key.toLowerCase()];
  return v ? { velocidad: v } : null;
}
