// SPDX-License-Identifier: GPL-3.0-or-later
// The link that carries the lesson: opening one, and "Compartir".

import { $, avisar, pagina } from './estado.js';
import { leerFragmento } from './enlace.js';
import { leerEjemplo } from './imagenes.js';
import { cerrarPregunta, parar } from './corrida.js';
import { direccionAlDia, pantallaDeLaPagina } from './vista.js';

// Everything a link asks for is tried first on a lesson of its own, so a
// broken one leaves the page, its history included, as it was.
export async function aplicarFragmento(fragmento) {
  const { leccion } = pagina;
  const f = leerFragmento(fragmento);
  if (f.error) { avisar(f.error); return false; }
  if (Object.keys(f).length === 0) return true;
  let ejemplo = null;
  if (f.ejemplo !== undefined) {
    ejemplo = await leerEjemplo(f.ejemplo);
    if (ejemplo.motivo) { avisar(`El enlace no es válido: ${ejemplo.motivo.replace(/^No hay/, 'no hay')}`); return false; }
  }
  const cuatro = f.cuatro ?? leccion.adyacencia4();
  const aplicar = (destino) => {
    if (ejemplo) {
      const motivo = destino.abrir(`${ejemplo.ejemplo.nombre}.pbm`, ejemplo.bytes);
      if (motivo) return `El enlace no es válido: ${motivo}`;
    } else if (f.imagen !== undefined) {
      destino.abrirCeldas(f.imagen);
    } else if (destino !== leccion) {
      destino.ponerCeldas(leccion.celdas());
    }
    if (f.modo !== undefined) destino.elegir(f.modo, cuatro);
    else if (f.cuatro !== undefined) destino.elegir(-1, cuatro);
    if (f.paso) {
      const m = destino.total();
      if (f.paso > m) return `El enlace no es válido: el paso ${f.paso} no existe; este etiquetado tiene ${m} pasos.`;
      destino.irAlPaso(f.paso);
    }
    return '';
  };
  const [ancho, alto] = pantallaDeLaPagina();
  const prueba = new pagina.modulo.Leccion(ancho, alto);
  const motivo = aplicar(prueba);
  prueba.delete();
  if (motivo) { avisar(motivo); return false; }
  parar();
  cerrarPregunta();
  aplicar(leccion);
  if (ejemplo) pagina.ejemploActual = ejemplo.ejemplo;
  else if (f.imagen !== undefined) pagina.ejemploActual = null;
  pagina.textoAparte = null;
  avisar('');
  return true;
}

export function compartir() {
  const enlace = direccionAlDia();
  $('enlace').value = enlace;
  navigator.clipboard?.writeText(enlace).then(
    () => { $('textoCompartir').textContent = 'Enlace copiado; también puede copiarlo de aquí:'; },
    () => { $('textoCompartir').textContent = 'Copie el enlace de lo que se ve ahora:'; });
  $('dialogoCompartir').showModal();
  $('enlace').select();
}
