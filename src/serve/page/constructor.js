// The seal constructor: the order follows typing, one request at a time,
// and the seal shown is the design "Download" gives.
'use strict';

const texts = {
  ru: {
    title: 'Конструктор печати', rings: 'Текст по кругу',
    upper1: 'Кольцо 1, сверху', lower1: 'Кольцо 1, снизу',
    upper2: 'Кольцо 2, сверху', lower2: 'Кольцо 2, снизу',
    upper3: 'Кольцо 3, сверху', lower3: 'Кольцо 3, снизу',
    centre: 'Строки в центре', line1: 'Строка 1', line2: 'Строка 2', line3: 'Строка 3',
    shape: 'Форма', outline: 'Контур',
    circle: 'Круг', ellipse: 'Эллипс', rectangle: 'Прямоугольник',
    triangle: 'Треугольник', hexagon: 'Шестиугольник', size: 'Размер, мм',
    frame: 'Рамка', noFrame: 'Без рамки', ink: 'Цвет', emblem: 'Эмблема',
    emblemOwn: 'Герб', emblemNone: 'Без эмблемы', emblemUpload: 'Своя картинка',
    download: 'Скачать дизайн', preview: 'Оттиск печати',
    unreachable: 'Сервис не отвечает; попробуйте позже.',
  },
  en: {
    title: 'Seal constructor', rings: 'Text round the edge',
    upper1: 'Ring 1, upper', lower1: 'Ring 1, lower',
    upper2: 'Ring 2, upper', lower2: 'Ring 2, lower',
    upper3: 'Ring 3, upper', lower3: 'Ring 3, lower',
    centre: 'Lines in the centre', line1: 'Line 1', line2: 'Line 2', line3: 'Line 3',
    shape: 'Shape', outline: 'Outline',
    circle: 'Circle', ellipse: 'Ellipse', rectangle: 'Rectangle',
    triangle: 'Triangle', hexagon: 'Hexagon', size: 'Size, mm',
    frame: 'Frame', noFrame: 'No frame', ink: 'Colour', emblem: 'Emblem',
    emblemOwn: 'Coat of arms', emblemNone: 'No emblem', emblemUpload: 'My picture',
    download: 'Download design', preview: 'The seal\'s imprint',
    unreachable: 'The service does not answer; try again later.',
  },
};

const $ = (id) => document.getElementById(id);
const state = {
  language: 'ru',     // as the program: Russian, English on request
  upload: null,       // {name, data}: the customer's emblem, base64
  design: null,       // the .orvello of the seal shown
  refusal: null,      // the last refusal's JSON, shown in the page's language
  note: {ru: '', en: ''},
  inFlight: false,
  again: false,
  timer: 0,
  previewUrl: '',
};

function showLanguage() {
  const t = texts[state.language];
  document.documentElement.lang = state.language;
  document.title = t.title + ' — Orvello';
  for (const el of document.querySelectorAll('[data-text]')) el.textContent = t[el.dataset.text];
  for (const el of document.querySelectorAll('[data-aria]')) el.setAttribute('aria-label', t[el.dataset.aria]);
  $('preview').alt = t.preview;
  $('lang-ru').setAttribute('aria-pressed', state.language === 'ru');
  $('lang-en').setAttribute('aria-pressed', state.language === 'en');
  $('notes').textContent = state.note[state.language];
  showRefusal();
}

// The caption a customer knows a refused field by: "rings[2].upper" is
// "Ring 2, upper", "emblem.data" the emblem.
function captionOf(field) {
  const t = texts[state.language];
  const ring = /^rings\[(\d)\]\.(upper|lower)$/.exec(field);
  if (ring) return t[ring[2] + ring[1]];
  const line = /^centre\[(\d)\]$/.exec(field);
  if (line) return t['line' + line[1]];
  const known = {outline: 'outline', sizeMm: 'size', frame: 'frame', ink: 'ink'};
  if (field in known) return t[known[field]];
  return field.startsWith('emblem') ? t.emblem : '';
}

function showRefusal() {
  const r = state.refusal;
  if (!r) { $('message').textContent = ''; return; }
  if (r.unreachable) { $('message').textContent = texts[state.language].unreachable; return; }
  let message = state.language === 'ru' ? r.errorRu : r.error;
  const caption = captionOf(r.field || '');
  if (caption) {
    if (message.startsWith(r.field + ': ')) message = message.slice(r.field.length + 2);
    message = caption + ': ' + message;
  }
  $('message').textContent = message;
}

function order() {
  const value = (id) => $(id).value;
  const emblemKind = value('emblemKind');
  return {
    rings: [1, 2, 3].map((n) => ({upper: value('upper' + n), lower: value('lower' + n)})),
    centre: [1, 2, 3].map((n) => value('centre' + n)),
    outline: value('outline'),
    sizeMm: Math.round(Number(value('size'))) || 40,
    frame: Number(value('frame')),
    ink: value('ink'),
    emblem: emblemKind === 'none' ? false
      : emblemKind === 'upload' && state.upload ? state.upload : null,
  };
}

// The note of the seal's fitting, as the window's status line says it.
function noteOf(response, header) {
  const raw = response.headers.get(header);
  return raw ? decodeURIComponent(raw) : '';
}

async function refusalOf(response) {
  try { return await response.json(); } catch (e) { return {unreachable: true}; }
}

async function update() {
  if (state.inFlight) { state.again = true; return; }
  state.inFlight = true;
  document.body.dataset.state = 'busy';
  try {
    const made = await fetch('/design', {method: 'POST', body: JSON.stringify(order()),
                                         headers: {'Content-Type': 'application/json'}});
    if (!made.ok) { state.refusal = await refusalOf(made); return; }
    const design = await made.arrayBuffer();
    const drawn = await fetch('/render?format=png', {method: 'POST', body: design});
    if (!drawn.ok) { state.refusal = await refusalOf(drawn); return; }
    const picture = await drawn.blob();
    if (state.previewUrl) URL.revokeObjectURL(state.previewUrl);
    state.previewUrl = URL.createObjectURL(picture);
    $('preview').src = state.previewUrl;
    state.design = design;
    state.note = {ru: noteOf(drawn, 'X-Orvello-Note-Ru'), en: noteOf(drawn, 'X-Orvello-Note-En')};
    state.refusal = null;
    $('download').disabled = false;
  } catch (e) {
    state.refusal = {unreachable: true};
  } finally {
    state.inFlight = false;
    showLanguage();
    if (state.again) {
      state.again = false;
      update();
    } else {
      document.body.dataset.state = 'idle';
    }
  }
}

// Typing waits a moment for the next key; one request runs at a time and
// changes made meanwhile are drawn right after it.
function changed() {
  clearTimeout(state.timer);
  state.timer = setTimeout(update, 150);
}

function chooseEmblem() {
  const file = $('emblemFile').files[0];
  if (!file) return;
  const reader = new FileReader();
  reader.onload = () => {
    const url = String(reader.result);
    state.upload = {name: file.name, data: url.slice(url.indexOf(',') + 1)};
    changed();
  };
  reader.readAsDataURL(file);
}

function download() {
  if (!state.design) return;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([state.design], {type: 'application/x-orvello'}));
  link.download = 'seal.orvello';
  document.body.append(link);
  link.click();
  link.remove();
}

$('order').addEventListener('input', changed);
$('order').addEventListener('submit', (e) => e.preventDefault());
$('emblemKind').addEventListener('change', () => {
  const upload = $('emblemKind').value === 'upload';
  $('emblemFile').hidden = !upload;
  if (upload && !state.upload) $('emblemFile').click();
});
$('emblemFile').addEventListener('change', chooseEmblem);
$('download').addEventListener('click', download);
$('lang-ru').addEventListener('click', () => { state.language = 'ru'; showLanguage(); });
$('lang-en').addEventListener('click', () => { state.language = 'en'; showLanguage(); });
showLanguage();
update();
