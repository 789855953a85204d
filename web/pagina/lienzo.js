// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the core's drawing orders on the canvas. Rectangles go to whole
// device pixels, so the grid stays sharp at any devicePixelRatio.

const RECTANGULO = 1, TEXTO = 2, CENTRADO = 3, LINEA = 4;
const FUENTE_PREDETERMINADA = 12; // px: the default font of the picture's texts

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
    this.escala = 1;
    // Where the last picture has text, in picture pixels: glyphs are the
    // browser's own, so a comparison with the desktop's picture leaves them out.
    canvas.zonasTexto = [];
    this.medidas = new Map(); // font → text → its measures: a run repeats the same few numbers
  }

  medir(texto) {
    const f = this.ctx.font;
    let porFuente = this.medidas.get(f);
    if (!porFuente) { porFuente = new Map(); this.medidas.set(f, porFuente); }
    let m = porFuente.get(texto);
    if (!m) {
      const t = this.ctx.measureText(texto);
      m = { ancho: t.width, subida: t.fontBoundingBoxAscent ?? t.actualBoundingBoxAscent, bajada: t.fontBoundingBoxDescent ?? t.actualBoundingBoxDescent };
      porFuente.set(texto, m);
    }
    return m;
  }

  // The picture's size in CSS pixels; the backing store follows the screen's density.
  dimensionar(ancho, alto) {
    const escala = window.devicePixelRatio || 1;
    if (ancho === this.ancho && alto === this.alto && escala === this.escala) return;
    this.ancho = ancho;
    this.alto = alto;
    this.escala = escala;
    this.canvas.width = Math.round(ancho * escala);
    this.canvas.height = Math.round(alto * escala);
    this.canvas.style.width = ancho + 'px';
    this.canvas.style.height = alto + 'px';
  }

  fuente(altura) {
    return `${(altura || FUENTE_PREDETERMINADA) * this.escala}px sans-serif`;
  }

  // Text with its top-left corner at (x, y) on an opaque background, as the desktop writes it.
  escribir(x, y, texto, tinta, fondo) {
    const ctx = this.ctx, e = this.escala;
    const { ancho, subida, bajada } = this.medir(texto);
    ctx.fillStyle = fondo;
    ctx.fillRect(Math.round(x * e), Math.round(y * e), Math.ceil(ancho), Math.ceil(subida + bajada));
    ctx.fillStyle = tinta;
    ctx.fillText(texto, Math.round(x * e), Math.round(y * e) + subida);
    this.canvas.zonasTexto.push([x, y, ancho / e, (subida + bajada) / e]);
  }

  pintar(ordenes, textos) {
    const ctx = this.ctx, e = this.escala;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    ctx.textBaseline = 'alphabetic';
    this.canvas.zonasTexto = [];
    let fuenteActual = '';
    const ponerFuente = (altura) => {
      const f = this.fuente(altura);
      if (f !== fuenteActual) { ctx.font = f; fuenteActual = f; }
    };
    // Same-coloured rectangles in a row share one path: with whole device
    // pixels their union fills exactly the pixels each would.
    let colorTanda = null;
    const cerrarTanda = () => {
      if (colorTanda === null) return;
      ctx.fillStyle = color(colorTanda);
      ctx.fill();
      colorTanda = null;
    };
    let i = 0;
    const n = ordenes.length;
    while (i < n) {
      if (ordenes[i] !== RECTANGULO) cerrarTanda();
      switch (ordenes[i]) {
        case RECTANGULO: {
          // A run of rectangles of one colour is one fill: a step's picture
          // has thousands, and one canvas call each made the slowest steps.
          const c = ordenes[i + 5];
          if (c !== colorTanda) {
            cerrarTanda();
            colorTanda = c;
            ctx.beginPath();
          }
          // Corners ordered: a path's winding must not cancel a neighbour out.
          const xa = Math.round(ordenes[i + 1] * e), xb = Math.round((ordenes[i + 1] + ordenes[i + 3]) * e);
          const ya = Math.round(ordenes[i + 2] * e), yb = Math.round((ordenes[i + 2] + ordenes[i + 4]) * e);
          ctx.rect(Math.min(xa, xb), Math.min(ya, yb), Math.abs(xb - xa), Math.abs(yb - ya));
          i += 6;
          continue;
        }
        case TEXTO:
          ponerFuente(ordenes[i + 3]);
          this.escribir(ordenes[i + 1], ordenes[i + 2], textos[ordenes[i + 6]], color(ordenes[i + 4]), color(ordenes[i + 5]));
          i += 7;
          break;
        case CENTRADO: {
          const [izq, arriba, der, abajo] = [ordenes[i + 1], ordenes[i + 2], ordenes[i + 3], ordenes[i + 4]];
          ponerFuente(ordenes[i + 5]);
          const texto = textos[ordenes[i + 8]];
          const m = this.medir(texto);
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
          this.escribir(x, y, texto, color(ordenes[i + 6]), color(ordenes[i + 7]));
          if (recorte) ctx.restore();
          // Centred on the desktop too, by its own font's width: the whole box may hold glyphs.
          this.canvas.zonasTexto[this.canvas.zonasTexto.length - 1] = [izq, arriba, der - izq, abajo - arriba];
          i += 9;
          break;
        }
        case LINEA:
          ctx.strokeStyle = color(ordenes[i + 6]);
          ctx.lineWidth = ordenes[i + 5] * e;
          ctx.lineCap = 'round';
          ctx.beginPath();
          ctx.moveTo((ordenes[i + 1] + 0.5) * e, (ordenes[i + 2] + 0.5) * e);
          ctx.lineTo((ordenes[i + 3] + 0.5) * e, (ordenes[i + 4] + 0.5) * e);
          ctx.stroke();
          i += 7;
          break;
        default:
          return; // an order this page does not know: the rest would be misread
      }
    }
    cerrarTanda();
  }

  // Marks the cells (x, y, width, height, … in picture pixels) of a chosen component.
  resaltar(celdas) {
    const ctx = this.ctx, e = this.escala;
    ctx.save();
    ctx.fillStyle = 'rgba(0, 114, 178, 0.45)';
    for (let i = 0; i + 3 < celdas.length; i += 4) {
      const x0 = Math.round(celdas[i] * e), y0 = Math.round(celdas[i + 1] * e);
      ctx.fillRect(x0, y0, Math.round((celdas[i] + celdas[i + 2]) * e) - x0, Math.round((celdas[i + 1] + celdas[i + 3]) * e) - y0);
    }
    ctx.restore();
  }

  // The picture position (CSS pixels) under a pointer event.
  posicion(evento) {
    const r = this.canvas.getBoundingClientRect();
    return { x: Math.floor(evento.clientX - r.left), y: Math.floor(evento.clientY - r.top) };
  }
}
