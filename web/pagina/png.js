// SPDX-License-Identifier: GPL-3.0-or-later
// A 32 x 32 PNG as cells: a pixel darker than mid-grey (over white) is an object cell.

export async function leerPng(archivo) {
  let mapa;
  try {
    mapa = await createImageBitmap(archivo);
  } catch {
    return { error: 'no es una imagen PNG o está dañada' };
  }
  if (mapa.width !== 32 || mapa.height !== 32) {
    return { error: `la imagen mide ${mapa.width} × ${mapa.height} píxeles y Ved solo abre imágenes de 32 × 32` };
  }
  const c = new OffscreenCanvas(32, 32).getContext('2d');
  c.drawImage(mapa, 0, 0);
  const p = c.getImageData(0, 0, 32, 32).data;
  let celdas = '';
  for (let i = 0; i < 1024; i++) {
    const [r, g, b, a] = [p[4 * i], p[4 * i + 1], p[4 * i + 2], p[4 * i + 3]];
    const gris = Math.trunc((r * 11 + g * 16 + b * 5) / 32);
    const sobreBlanco = Math.trunc((gris * a + 255 * (255 - a)) / 255);
    celdas += sobreBlanco < 128 ? '1' : '0';
  }
  return { celdas };
}
