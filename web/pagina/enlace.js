// SPDX-License-Identifier: GPL-3.0-or-later
// The link's fragment: the image (1024 cells as 128 bytes, row-major, most
// significant bit first, base64url) or an example, the algorithm, the
// adjacency and the step.

export const ALGORITMOS = { secuencias: 1, arboles: 2, mats: 3, cuaternario: 4 };
const NOMBRES = Object.fromEntries(Object.entries(ALGORITMOS).map(([k, v]) => [v, k]));

export function celdasABase64(celdas) {
  const bytes = new Uint8Array(128);
  for (let i = 0; i < 1024; i++) if (celdas[i] === '1') bytes[i >> 3] |= 0x80 >> (i & 7);
  let binario = '';
  for (const b of bytes) binario += String.fromCharCode(b);
  return btoa(binario).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// null when the text is not 128 bytes of base64url.
export function base64ACeldas(texto) {
  if (!/^[A-Za-z0-9_-]*={0,2}$/.test(texto)) return null;
  let binario;
  try {
    binario = atob(texto.replace(/=+$/, '').replace(/-/g, '+').replace(/_/g, '/'));
  } catch {
    return null;
  }
  if (binario.length !== 128) return null;
  let celdas = '';
  for (let i = 0; i < 1024; i++) celdas += (binario.charCodeAt(i >> 3) & (0x80 >> (i & 7))) ? '1' : '0';
  return celdas;
}

// { imagen?, ejemplo?, modo?, cuatro?, paso? } or { error } with the Spanish reason.
export function leerFragmento(fragmento) {
  const texto = fragmento.replace(/^#/, '');
  const r = {};
  if (texto === '') return r;
  const vistos = new Set();
  for (const parte of texto.split('&')) {
    if (parte === '') continue;
    const igual = parte.indexOf('=');
    const clave = igual < 0 ? parte : parte.slice(0, igual);
    let valor;
    try {
      valor = decodeURIComponent(igual < 0 ? '' : parte.slice(igual + 1));
    } catch {
      return { error: `El enlace no es válido: «${parte}» está mal escrito.` };
    }
    if (vistos.has(clave)) return { error: `El enlace no es válido: «${clave}» aparece dos veces.` };
    vistos.add(clave);
    switch (clave) {
      case 'imagen':
        r.imagen = base64ACeldas(valor);
        if (r.imagen === null) return { error: 'El enlace no es válido: la imagen no son 128 bytes en base64url.' };
        break;
      case 'ejemplo':
        if (!/^[a-z0-9_-]+$/i.test(valor)) return { error: `El enlace no es válido: no hay ningún ejemplo «${valor}».` };
        r.ejemplo = valor;
        break;
      case 'algoritmo':
        if (!(valor in ALGORITMOS)) return { error: `El enlace no es válido: el algoritmo «${valor}» no existe (secuencias, arboles, mats o cuaternario).` };
        r.modo = ALGORITMOS[valor];
        break;
      case 'adyacencia':
        if (valor !== '4' && valor !== '8') return { error: `El enlace no es válido: la adyacencia «${valor}» no existe (4 u 8).` };
        r.cuatro = valor === '4';
        break;
      case 'paso':
        if (!/^\d{1,7}$/.test(valor)) return { error: `El enlace no es válido: el paso «${valor}» no es un número.` };
        r.paso = Number(valor);
        break;
      default:
        return { error: `El enlace no es válido: no se conoce «${clave}».` };
    }
  }
  if (r.imagen !== undefined && r.ejemplo !== undefined) return { error: 'El enlace no es válido: lleva a la vez una imagen y un ejemplo.' };
  if (r.paso !== undefined && r.modo === undefined && r.paso > 0) return { error: 'El enlace no es válido: indica un paso sin indicar el algoritmo.' };
  return r;
}

export function escribirFragmento({ celdas, ejemplo, modo, cuatro, paso }) {
  const partes = [ejemplo ? `ejemplo=${encodeURIComponent(ejemplo)}` : `imagen=${celdasABase64(celdas)}`];
  if (modo > 0) {
    partes.push(`algoritmo=${NOMBRES[modo]}`);
    partes.push(`adyacencia=${cuatro ? 4 : 8}`);
    if (paso > 0) partes.push(`paso=${paso}`);
  } else if (cuatro !== undefined) {
    partes.push(`adyacencia=${cuatro ? 4 : 8}`);
  }
  return '#' + partes.join('&');
}
