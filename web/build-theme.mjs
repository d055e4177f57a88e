// Writes the theme (src/screens/Theme.h, as the program given second prints it) into a built app's folder
// (the first argument), so that the page holds no colour of its own:
//   - app.css starts with every colour and size as a custom property (`--primary`, `--smallest-font`);
//   - index.html's theme-color and the manifest's theme and background colours are the theme's;
//   - the icons, drawn in black for the primary colour and white for the colour on it (icon.svg, and the PNGs
//     that web/make-icons.mjs draws from it as greys), are coloured by mixing the two in each grey's share.
//   node web/build-theme.mjs build/web/app build/web/numerale_theme.js
import {execFileSync} from 'node:child_process';
import {readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';

const [app, program] = process.argv.slice(2);
if (!app || !program) {
  console.error('usage: node web/build-theme.mjs APP_FOLDER THEME_PROGRAM');
  process.exit(2);
}
const theme = JSON.parse(execFileSync(program.endsWith('.js') ? process.execPath : program,
  program.endsWith('.js') ? [program] : [], {encoding: 'utf8'}));
const {primary, background} = theme.colours;
const onPrimary = theme.colours['on-colour'];
const inApp = (name) => path.join(app, name);
const edit = (name, change) => writeFileSync(inApp(name), change(readFileSync(inApp(name), 'utf8')));

const properties = [
  ...Object.entries(theme.colours).map(([name, colour]) => `  --${name}: ${colour};`),
  ...Object.entries(theme.sizes).map(([name, size]) => `  --${name}: ${size}px;`),
];
edit('app.css', (css) => `/* The theme, written by web/build-theme.mjs from src/screens/Theme.h. */\n:root {\n${
  properties.join('\n')}\n}\n\n${css}`);
edit('index.html', (html) => html.replace(/<meta name="theme-color"[^>]*>/,
  `<meta name="theme-color" content="${primary}">`));
edit('manifest.webmanifest', (text) => `${JSON.stringify({...JSON.parse(text), background_color: background,
  theme_color: primary}, null, 2)}\n`);
edit('icon.svg', (svg) => svg.replaceAll('fill="#000"', `fill="${primary}"`).replaceAll('fill="#fff"',
  `fill="${onPrimary}"`));

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
// A grey of the icons' palette, 0 the primary colour and 255 the one on it, in the theme's colours.
const mixed = (grey) => channels(primary).map((dark, at) =>
  Math.round(dark + (channels(onPrimary)[at] - dark) * grey / 255));

const CRC_TABLE = Array.from({length: 256}, (_, byte) => {
  let crc = byte;
  for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  return crc >>> 0;
});
function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// The PNG with each entry of its palette (its PLTE chunk, of greys) in the theme's colours.
function coloured(png) {
  const chunks = [png.subarray(0, 8)];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.subarray(at + 4, at + 8);
    let data = png.subarray(at + 8, at + 8 + length);
    if (type.toString('latin1') === 'PLTE') {
      data = Buffer.from(Array.from(data.filter((_, index) => index % 3 === 0), mixed).flat());
      const chunk = Buffer.alloc(length + 12);
      chunk.writeUInt32BE(length, 0);
      type.copy(chunk, 4);
      data.copy(chunk, 8);
      chunk.writeUInt32BE(crc32(chunk.subarray(4, 8 + length)), 8 + length);
      chunks.push(chunk);
    } else {
      chunks.push(png.subarray(at, at + 12 + length));
    }
    at += 12 + length;
  }
  return Buffer.concat(chunks);
}
for (const icon of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) {
  writeFileSync(inApp(icon), coloured(readFileSync(inApp(icon))));
}
