// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the core's drawing orders on the canvas. Rectangles go to whole
// device pixels, so the grid stays sharp at any devicePixelRatio and zoom.
//
// A step changes a few cells of a picture of thousands of orders. The
// picture is cut into tiles, each with a digest of the orders that touch it,
// in order; a paint repaints only the tiles whose digest changed since the
// last one: clipped to them, white first, then every order that touches them.
// Whatever a tile shows comes from the orders that touch it, so its pixels
// are those of a whole paint.

const RECTANGULO = 1, TEXTO = 2, CENTRADO = 3, LINEA = 4;
const LARGO = [0, 6, 7, 9, 7]; // integers per order, by code
const RESALTE = 9; // the chosen component's cells, over the picture
const RESALTADO = `rgba(255, 140, 0, ${130 / 255})`; // translucent orange, as the desktop marks them
const FUENTE_PREDETERMINADA = 12; // px: the default font of the picture's texts
const TESELA = 16; // picture pixels per side of a tile
// How far a glyph or a round line end may reach past the box it is measured
// by: a tile it touches must be repainted with it.
const HOLGURA = 3;

const colores = new Map();
function color(rgb) {
  let c = colores.get(rgb);
  if (c === undefined) {
    c = '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
    colores.set(rgb, c);
  }
  return c;
}

export class Lienzo {
  constructor(canvas) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.ancho = 0;
    this.alto = 0;
    this.zoom = 1;
    this.origen = [0, 0]; // where the view's (0, 0) lies on the picture: right of and below the bands
    this.escala = 1; // device pixels per picture pixel: the screen's density times the zoom
    // Where the last picture has text, in picture pixels: glyphs are the
    // browser's own, so a comparison with the desktop's picture leaves them
    // out. Kept flat (x, y, width, height each) and made into boxes only when
    // asked for: a step makes no garbage for it.
    this.zonas = new Float64Array(0);
    this.cuantasZonas = 0;
    Object.defineProperty(canvas, 'zonasTexto', {
      configurable: true,
      get: () => Array.from({ length: this.cuantasZonas }, (_, z) => Array.from(this.zonas.subarray(4 * z, 4 * z + 4))),
    });
    this.medidas = new Map(); // font → text → its measures: a run repeats the same few numbers
    this.fuentes = new Map(); // height → font, at this scale
    this.huellas = null; // the digests of the tiles on the canvas; null: nothing to trust
    // The digests of the paint before, kept to be written over by the next
    // one, and the dirty tiles: the same arrays from step to step.
    this.aparte = null;
    this.sucias = new Uint8Array(0);
    this.cajas = new Int32Array(0);
  }

  medir(texto, fuente) {
    let porFuente = this.medidas.get(fuente);
    if (!porFuente) { porFuente = new Map(); this.medidas.set(fuente, porFuente); }
    let m = porFuente.get(texto);
    if (!m) {
      if (this.ctx.font !== fuente) this.ctx.font = fuente;
      const t = this.ctx.measureText(texto);
      m = { ancho: t.width, subida: t.fontBoundingBoxAscent ?? t.actualBoundingBoxAscent, bajada: t.fontBoundingBoxDescent ?? t.actualBoundingBoxDescent };
      porFuente.set(texto, m);
    }
    return m;
  }

  // The picture's size in picture pixels, shown at the zoom, with the view's
  // origin at `origen`; the backing store follows the screen's density as well.
  dimensionar(ancho, alto, origen = this.origen) {
    const escala = (window.devicePixelRatio || 1) * this.zoom;
    if (ancho === this.ancho && alto === this.alto && escala === this.escala
      && origen[0] === this.origen[0] && origen[1] === this.origen[1]) return;
    this.origen = origen;
    this.ancho = ancho;
    this.alto = alto;
    this.escala = escala;
    this.fuentes.clear();
    this.huellas = null;
    this.canvas.width = Math.round(ancho * escala);
    this.canvas.height = Math.round(alto * escala);
    this.canvas.style.width = ancho * this.zoom + 'px';
    this.canvas.style.height = alto * this.zoom + 'px';
  }

  ponerZoom(zoom) {
    this.zoom = zoom;
    if (this.ancho) this.dimensionar(this.ancho, this.alto);
  }

  // The next paint paints everything: for whoever drew on the canvas itself.
  invalidar() { this.huellas = null; }

  // The next paint repaints the first tile alone, as a step does a few: the
  // page warms that path up before the first step needs it.
  ensuciar() { if (this.huellas) this.huellas.a[0] ^= 1; }

  fuente(altura) {
    const a = altura || FUENTE_PREDETERMINADA;
    let f = this.fuentes.get(a);
    if (f === undefined) {
      f = `${a * this.escala}px sans-serif`;
      this.fuentes.set(a, f);
    }
    return f;
  }

  // Text with its top-left corner at (x, y) on an opaque background, as the desktop writes it.
  escribir(x, y, texto, m, tinta, fondo) {
    const ctx = this.ctx, e = this.escala;
    ctx.fillStyle = fondo;
    ctx.fillRect(Math.round(x * e), Math.round(y * e), Math.ceil(m.ancho), Math.ceil(m.subida + m.bajada));
    ctx.fillStyle = tinta;
    ctx.fillText(texto, Math.round(x * e), Math.round(y * e) + m.subida);
  }

  // The picture of `ordenes` (with `textos`), and over it the cells
  // `resaltadas` (x, y, width, height, … in picture pixels) of a chosen component.
  pintar(ordenes, textos, resaltadas = []) {
    const e = this.escala, [ox, oy] = this.origen;
    const columnas = Math.max(1, Math.ceil(this.ancho / TESELA)), filas = Math.max(1, Math.ceil(this.alto / TESELA));
    const teselas = columnas * filas;
    // Two digests of 32 bits per tile: a change missed by both is not to be met.
    let nuevas = this.aparte;
    if (!nuevas || nuevas.a.length !== teselas) nuevas = { a: new Int32Array(teselas), b: new Int32Array(teselas) };
    const { a, b } = nuevas;
    a.fill(0x811c9dc5 | 0);
    b.fill(0x3c6ef372);
    const n = ordenes.length, maximo = (n / 6 | 0) + (resaltadas.length >> 2) + 1;
    if (this.cajas.length < 5 * maximo) this.cajas = new Int32Array(5 * maximo);
    const cajas = this.cajas; // per order: where it starts (−1 − k for a resalte), and its tiles
    let k = 0, z = 0;
    const zona = (x, y, w, h) => {
      if (z + 4 > this.zonas.length) {
        const mas = new Float64Array(Math.max(256, 2 * this.zonas.length));
        mas.set(this.zonas);
        this.zonas = mas;
      }
      const zonas = this.zonas;
      zonas[z] = x; zonas[z + 1] = y; zonas[z + 2] = w; zonas[z + 3] = h;
      z += 4;
    };
    // An order's box in picture pixels goes into the digest of every tile it touches.
    const anotar = (inicio, ha, hb, x0, y0, x1, y1) => {
      x0 += ox; x1 += ox; y0 += oy; y1 += oy;
      const c0 = Math.max(0, Math.floor(x0 / TESELA)), c1 = Math.min(columnas - 1, Math.floor((x1 - 1) / TESELA));
      const f0 = Math.max(0, Math.floor(y0 / TESELA)), f1 = Math.min(filas - 1, Math.floor((y1 - 1) / TESELA));
      if (c0 > c1 || f0 > f1) return;
      for (let f = f0; f <= f1; f++)
        for (let c = c0, t = f * columnas + c0; c <= c1; c++, t++) {
          a[t] = Math.imul(a[t] ^ ha, 16777619);
          b[t] = Math.imul((b[t] ^ (b[t] >>> 15)) + hb, 0x5bd1e995);
        }
      const j = 5 * k++;
      cajas[j] = inicio; cajas[j + 1] = c0; cajas[j + 2] = f0; cajas[j + 3] = c1; cajas[j + 4] = f1;
    };
    let i = 0;
    while (i < n) {
      const codigo = ordenes[i], largo = LARGO[codigo];
      if (!largo || i + largo > n) break; // an order this page does not know: the rest would be misread
      // A text's index stands for the text: the module gives each text one for good.
      let ha = codigo, hb = codigo;
      for (let j = 1; j < largo; j++) {
        const v = ordenes[i + j];
        ha = Math.imul(ha ^ v, 16777619);
        hb = Math.imul((hb ^ (hb >>> 13)) + v, 0x5bd1e995);
      }
      const x = ordenes[i + 1], y = ordenes[i + 2];
      if (codigo === RECTANGULO) {
        anotar(i, ha, hb, x, y, x + ordenes[i + 3], y + ordenes[i + 4]);
      } else if (codigo === TEXTO) {
        const m = this.medir(textos[ordenes[i + 6]], this.fuente(ordenes[i + 3]));
        const w = m.ancho / e, h = (m.subida + m.bajada) / e;
        zona(x + ox, y + oy, w, h);
        anotar(i, ha, hb, x - HOLGURA, y - HOLGURA, Math.ceil(x + w) + HOLGURA, Math.ceil(y + h) + HOLGURA);
      } else if (codigo === CENTRADO) {
        const der = ordenes[i + 3], abajo = ordenes[i + 4];
        // Centred on the desktop too, by its own font's width: the whole box may hold glyphs.
        zona(x + ox, y + oy, der - x, abajo - y);
        anotar(i, ha, hb, x - HOLGURA, y - HOLGURA, der + HOLGURA, abajo + HOLGURA);
      } else {
        const r = ordenes[i + 5] + HOLGURA;
        anotar(i, ha, hb, Math.min(x, ordenes[i + 3]) - r, Math.min(y, ordenes[i + 4]) - r,
          Math.max(x, ordenes[i + 3]) + r, Math.max(y, ordenes[i + 4]) + r);
      }
      i += largo;
    }
    for (let r = 0; r + 3 < resaltadas.length; r += 4) {
      const [x, y, w, h] = [resaltadas[r], resaltadas[r + 1], resaltadas[r + 2], resaltadas[r + 3]];
      anotar(-1 - r, RESALTE ^ x ^ (y << 10), RESALTE + w + (h << 10), x, y, x + w, y + h);
    }
    this.cuantasZonas = z >> 2;

    if (this.sucias.length !== teselas) this.sucias = new Uint8Array(teselas);
    const sucias = this.sucias;
    let cuantas = 0;
    const antes = this.huellas;
    for (let t = 0; t < teselas; t++) {
      const si = !antes || antes.a[t] !== a[t] || antes.b[t] !== b[t];
      sucias[t] = si ? 1 : 0;
      if (si) cuantas++;
    }
    this.aparte = antes;
    this.huellas = nuevas;
    if (cuantas === 0) return;
    this.repintar(ordenes, textos, resaltadas, k, cuantas === teselas ? null : { sucias, columnas, filas });
  }

  // Paints the `cuantos` orders noted in `cajas` that touch a dirty tile;
  // `zona` null: the whole canvas.
  repintar(ordenes, textos, resaltadas, cuantos, zona) {
    const ctx = this.ctx, e = this.escala, cajas = this.cajas, [ox, oy] = this.origen;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.textBaseline = 'alphabetic';
    ctx.save();
    if (zona) {
      // The dirty tiles as one clip, a rectangle per run of them in a row,
      // on whole device pixels so that the clip cuts no pixel in part.
      const { sucias, columnas, filas } = zona;
      ctx.beginPath();
      for (let f = 0; f < filas; f++) {
        const y0 = Math.round(f * TESELA * e), y1 = Math.round((f + 1) * TESELA * e);
        for (let c = 0; c < columnas; c++) {
          if (!sucias[f * columnas + c]) continue;
          let c1 = c;
          while (c1 + 1 < columnas && sucias[f * columnas + c1 + 1]) c1++;
          const x0 = Math.round(c * TESELA * e);
          ctx.rect(x0, y0, Math.round((c1 + 1) * TESELA * e) - x0, y1 - y0);
          c = c1;
        }
      }
      ctx.clip();
    }
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    const toca = (j) => {
      if (!zona) return true;
      const { sucias, columnas } = zona;
      for (let f = cajas[j + 2]; f <= cajas[j + 4]; f++)
        for (let c = cajas[j + 1], t = f * columnas + c; c <= cajas[j + 3]; c++, t++) if (sucias[t]) return true;
      return false;
    };
    let fuenteActual = '';
    const ponerFuente = (f) => {
      if (f !== fuenteActual) { ctx.font = f; fuenteActual = f; }
    };
    // Rectangles on whole device pixels, each filled on its own: the
    // canvas fills them as plain blits, far faster to raster than one path
    // of thousands of them, and the colour is set only when it changes.
    let colorActual = null;
    for (let j = 0; j < 5 * cuantos; j += 5) {
      if (!toca(j)) continue;
      const i = cajas[j];
      if (i < 0) {
        const r = -1 - i;
        ctx.fillStyle = RESALTADO;
        colorActual = null;
        const x = resaltadas[r] + ox, y = resaltadas[r + 1] + oy;
        const x0 = Math.round(x * e), y0 = Math.round(y * e);
        ctx.fillRect(x0, y0, Math.round((x + resaltadas[r + 2]) * e) - x0, Math.round((y + resaltadas[r + 3]) * e) - y0);
        continue;
      }
      const codigo = ordenes[i];
      if (codigo !== RECTANGULO) colorActual = null;
      switch (codigo) {
        case RECTANGULO: {
          const c = ordenes[i + 5];
          if (c !== colorActual) {
            colorActual = c;
            ctx.fillStyle = color(c);
          }
          const x = ordenes[i + 1] + ox, y = ordenes[i + 2] + oy;
          const xa = Math.round(x * e), xb = Math.round((x + ordenes[i + 3]) * e);
          const ya = Math.round(y * e), yb = Math.round((y + ordenes[i + 4]) * e);
          ctx.fillRect(Math.min(xa, xb), Math.min(ya, yb), Math.abs(xb - xa), Math.abs(yb - ya));
          break;
        }
        case TEXTO: {
          const f = this.fuente(ordenes[i + 3]), texto = textos[ordenes[i + 6]];
          ponerFuente(f);
          this.escribir(ordenes[i + 1] + ox, ordenes[i + 2] + oy, texto, this.medir(texto, f), color(ordenes[i + 4]), color(ordenes[i + 5]));
          break;
        }
        case CENTRADO: {
          const izq = ordenes[i + 1] + ox, arriba = ordenes[i + 2] + oy, der = ordenes[i + 3] + ox, abajo = ordenes[i + 4] + oy;
          const f = this.fuente(ordenes[i + 5]), texto = textos[ordenes[i + 8]];
          ponerFuente(f);
          const m = this.medir(texto, f);
          const ancho = m.ancho / e, alto = (m.subida + m.bajada) / e;
          const x = izq + Math.trunc((der - izq - ancho) / 2);
          const y = arriba + Math.trunc((abajo - arriba - alto) / 2);
          // Most labels fit their cell: only those that do not need the clip.
          const recorte = x < izq || y < arriba || x + ancho > der || y + alto > abajo;
          if (recorte) {
            ctx.save();
            ctx.beginPath();
            ctx.rect(Math.round(izq * e), Math.round(arriba * e), Math.round((der - izq) * e), Math.round((abajo - arriba) * e));
            ctx.clip();
          }
          this.escribir(x, y, texto, m, color(ordenes[i + 6]), color(ordenes[i + 7]));
          if (recorte) ctx.restore();
          break;
        }
        case LINEA:
          ctx.strokeStyle = color(ordenes[i + 6]);
          ctx.lineWidth = ordenes[i + 5] * e;
          ctx.lineCap = 'round';
          ctx.beginPath();
          ctx.moveTo((ordenes[i + 1] + ox + 0.5) * e, (ordenes[i + 2] + oy + 0.5) * e);
          ctx.lineTo((ordenes[i + 3] + ox + 0.5) * e, (ordenes[i + 4] + oy + 0.5) * e);
          ctx.stroke();
          break;
      }
    }
    ctx.restore();
  }

  // The view's position under a pointer event, at any zoom: the unit whose
  // square holds the pointer (a pointer on the first device pixel of a unit
  // divides back to a hair under it, which is no part of the unit before).
  posicion(evento) {
    const r = this.canvas.getBoundingClientRect();
    const sx = r.width ? this.ancho / r.width : 1, sy = r.height ? this.alto / r.height : 1;
    return {
      x: Math.floor((evento.clientX - r.left) * sx + 1e-6) - this.origen[0],
      y: Math.floor((evento.clientY - r.top) * sy + 1e-6) - this.origen[1],
    };
  }
}
