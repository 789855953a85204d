import { servir, abrirNavegador } from './comun.mjs';
import { sitio, pruebas } from './apoyo.mjs';
import './casos-leccion.mjs';
const s = await servir(sitio); const n = await abrirNavegador();
try { for (const { nombre, f } of pruebas) if (nombre.startsWith(process.env.SOLO)) { try { await f(s.url, n); console.log('bien', nombre); } catch (e) { console.log('FALLO', nombre, e.message); } } }
finally { await n.close(); s.cerrar(); }
