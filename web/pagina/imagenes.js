// SPDX-License-Identifier: GPL-3.0-or-later
// Images in and out: files opened (picker or drop), the bundled examples, a
// random image, the .ved saved and the picture exported as PNG.

import { $, avisar, abrirDialogo, pagina } from './estado.js';
import { leerPng } from './png.js';
import { imagenNueva } from './corrida.js';

function descargar(blob, nombre) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = nombre;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

const nombreBase = () => pagina.ejemploActual?.nombre ?? 'imagen';

export function exportarImagen() {
  $('lienzo').toBlob((b) => {
    if (!b) { avisar('No se ha podido crear la imagen PNG.'); return; }
    const paso = pagina.leccion.paso();
    descargar(b, nombreBase() + (paso > 0 ? `-paso-${paso}` : '') + '.png');
  }, 'image/png');
}

export function guardar() {
  const bytes = pagina.leccion.guardar('imagen.ved');
  const datos = Uint8Array.from(bytes, (c) => c.charCodeAt(0));
  descargar(new Blob([datos], { type: 'application/octet-stream' }), nombreBase() + '.ved');
}

export async function abrirArchivo(archivo) {
  if (archivo.size > 1 << 20) { avisar(`No se puede abrir «${archivo.name}»: es demasiado grande para ser una imagen de 32 × 32.`); return; }
  const bytes = new Uint8Array(await archivo.arrayBuffer());
  if (/\.png$/i.test(archivo.name) || (bytes[0] === 0x89 && bytes[1] === 0x50)) {
    const r = await leerPng(archivo);
    if (r.error) { avisar(`No se puede abrir «${archivo.name}»: ${r.error}.`); return; }
    imagenNueva(() => pagina.leccion.abrirCeldas(r.celdas));
    return;
  }
  const motivo = pagina.leccion.abrir(archivo.name, bytes);
  if (motivo) { avisar(motivo); return; }
  imagenNueva(() => {});
}

export function aleatoriaPedida() {
  abrirDialogo($('dialogoAleatoria'), () => {
    const d = $('densidad').value.trim(), s = $('semilla').value.trim();
    if (!/^\d{1,3}$/.test(d) || Number(d) > 100) { avisar(`La densidad «${d}» no vale: escriba un número entero de 0 a 100.`); return; }
    if (!/^\d{1,10}$/.test(s) || Number(s) > 4294967295) { avisar(`La semilla «${s}» no vale: escriba un número entero de 0 a 4294967295.`); return; }
    imagenNueva(() => {
      pagina.leccion.aleatoria(Number(s), Number(d));
      pagina.textoAparte = `Imagen aleatoria: densidad ${Number(d)} %, semilla ${Number(s)}.`;
    });
  });
}

// The example's bytes, or { motivo } when there is no such example.
export async function leerEjemplo(nombre) {
  const e = pagina.ejemplos.find((x) => x.nombre === nombre);
  if (!e) return { motivo: `No hay ningún ejemplo «${nombre}».` };
  try {
    const r = await fetch(`ejemplos/${e.nombre}.pbm`);
    if (r.ok) return { ejemplo: e, bytes: new Uint8Array(await r.arrayBuffer()) };
  } catch {
    // told below, as a file that cannot be opened
  }
  return { motivo: `No se puede abrir el ejemplo «${nombre}».` };
}

// The example on screen, or the Spanish reason why not.
export async function cargarEjemplo(nombre) {
  const r = await leerEjemplo(nombre);
  if (r.motivo) return r.motivo;
  const motivo = pagina.leccion.abrir(`${r.ejemplo.nombre}.pbm`, r.bytes);
  if (motivo) return motivo;
  pagina.ejemploActual = r.ejemplo;
  return '';
}

// The examples' menu, from the list beside them.
export async function cargarEjemplos() {
  try {
    const r = await fetch('ejemplos/ejemplos.txt');
    if (!r.ok) return;
    for (const linea of (await r.text()).split('\n')) {
      if (linea.startsWith('#') || !linea.includes('|')) continue;
      const [nombre, titulo, nota] = linea.split('|');
      pagina.ejemplos.push({ nombre, titulo, nota: nota ?? '' });
      const o = document.createElement('option');
      o.value = nombre;
      o.textContent = titulo;
      $('ejemplos').append(o);
    }
  } catch {
    // Without the list the page still works; the menu stays empty.
  }
}
