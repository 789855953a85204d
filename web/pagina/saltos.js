// SPDX-License-Identifier: GPL-3.0-or-later
// "Saltar": through a long run by the steps that matter, as the desktop's
// commands of that name; which step each lands on is the core's answer.

import { fijar, orden, pagina } from './estado.js';
import { saltar } from './corrida.js';

const SALTOS = [
  ['accionEtiquetaNuevaSiguiente', 'etiquetaNueva', true],
  ['accionEtiquetaNuevaAnterior', 'etiquetaNueva', false],
  ['accionEquivalenciaSiguiente', 'equivalencia', true],
  ['accionEquivalenciaAnterior', 'equivalencia', false],
  ['accionFilaSiguiente', 'fila', true],
  ['accionFilaAnterior', 'fila', false],
];

export const ORDENES_SALTOS = Object.fromEntries(SALTOS.map(([nombre, tipo, adelante]) => [nombre, () => saltar(tipo, adelante)]));

// MATs go block by block; the quadtree's leaves come in every size, so a jump
// there passes the leaves of the side on screen.
const NOMBRES_FILA = {
  3: ['Bloque siguiente', 'Bloque anterior'],
  4: ['Siguiente hoja de otro lado', 'Hoja de otro lado anterior'],
};

export function mostrarSaltos() {
  const { leccion } = pagina;
  for (const [nombre, tipo, adelante] of SALTOS) fijar(orden(nombre), 'disabled', leccion.destinoSalto(tipo, adelante) === 0);
  const [siguiente, anterior] = NOMBRES_FILA[leccion.modo()] ?? ['Fila siguiente', 'Fila anterior'];
  const adelante = orden('accionFilaSiguiente'), atras = orden('accionFilaAnterior');
  if (adelante.textContent !== siguiente) {
    adelante.textContent = siguiente;
    adelante.title = `${siguiente} (F)`;
    atras.title = `${anterior} (Mayús+F)`;
    atras.setAttribute('aria-label', anterior);
  }
}
