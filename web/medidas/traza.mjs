// SPDX-License-Identifier: GPL-3.0-or-later
// What a Chromium trace says of the page's steps. Each step is marked in the
// page (`ved-paso:N` as it starts, `ved-fin:N` once its frame is done); the
// trace holds the task that ran it on the page's main thread with the CPU
// time that thread really had (a step can take long because the machine
// gave its CPU to others), the garbage collections inside it, and every
// other long task of that thread.

// Enough for tasks with their CPU time, garbage collection and the marks.
export const CATEGORIAS = ['toplevel', 'devtools.timeline', 'blink.user_timing'];

const hilo = (e) => `${e.pid}:${e.tid}`;
const esBasura = (e) => e.name === 'MinorGC' || e.name === 'MajorGC';

// `pasos`: [{ n, t }], the mark's number and the step's time in ms. Gives,
// for each step, its CPU time (its time by the share of its task's time the
// thread had the CPU); the steps over `limite` ms by cause; the tasks over
// `limite` between the first step and the last; and the collections.
export function analizar(eventos, pasos, limite = 16.7) {
  const marcas = new Map();
  let principal = null;
  for (const e of eventos) {
    if (!e.cat?.includes('blink.user_timing') || !/^ved-(paso|fin):\d+$/.test(e.name)) continue;
    marcas.set(e.name, e.ts);
    principal ??= hilo(e);
  }
  if (!principal) return null;
  const propios = eventos.filter((e) => e.ph === 'X' && hilo(e) === principal);
  const tareas = propios.filter((e) => e.name === 'ThreadControllerImpl::RunTask').sort((a, b) => a.ts - b.ts);
  const basura = propios.filter(esBasura).sort((a, b) => a.ts - b.ts);
  const tareaEn = (ts) => {
    let lo = 0, hi = tareas.length - 1, r = null;
    while (lo <= hi) {
      const m = (lo + hi) >> 1;
      if (tareas[m].ts <= ts) { r = tareas[m]; lo = m + 1; } else hi = m - 1;
    }
    return r && r.ts + r.dur >= ts ? r : null;
  };
  const basuraEntre = (a, b) => basura.filter((g) => g.ts < b && g.ts + g.dur > a).reduce((s, g) => s + g.dur, 0) / 1000;

  const cpu = [];
  const lentos = { carga: 0, basura: 0, trabajo: 0, lista: [] };
  for (const { n, t } of pasos) {
    const s = marcas.get(`ved-paso:${n}`), f = marcas.get(`ved-fin:${n}`);
    const tarea = s === undefined ? null : tareaEn(s);
    const parte = tarea && tarea.dur > 0 && tarea.tdur !== undefined ? Math.min(1, tarea.tdur / tarea.dur) : 1;
    const propio = t * parte;
    cpu.push(propio);
    if (t <= limite) continue;
    const gc = f === undefined ? 0 : basuraEntre(s, f);
    const causa = propio <= limite ? 'carga' : propio - gc <= limite ? 'basura' : 'trabajo';
    lentos[causa]++;
    lentos.lista.push({ n, t, cpu: propio, gc, causa });
  }

  // The long tasks while the steps ran, whatever they were.
  let desde = Infinity, hasta = -Infinity;
  for (const ts of marcas.values()) { desde = Math.min(desde, ts); hasta = Math.max(hasta, ts); }
  const largas = tareas.filter((x) => x.ts >= desde && x.ts + x.dur <= hasta && x.dur > limite * 1000).map((x) => ({
    t: x.dur / 1000,
    cpu: (x.tdur ?? x.dur) / 1000,
    gc: basuraEntre(x.ts, x.ts + x.dur),
  }));
  const recogidas = {};
  for (const g of basura) {
    if (g.ts < desde || g.ts > hasta) continue;
    const r = (recogidas[g.name] ??= { veces: 0, maximo: 0 });
    r.veces++;
    r.maximo = Math.max(r.maximo, g.dur / 1000);
  }
  const todas = tareas.filter((x) => x.ts >= desde && x.ts + x.dur <= hasta);
  const masLarga = todas.reduce((m, x) => Math.max(m, x.dur / 1000), 0);
  const masCpu = todas.reduce((m, x) => Math.max(m, (x.tdur ?? x.dur) / 1000), 0);
  return { cpu, lentos, largas, recogidas, masLarga, masCpu };
}
