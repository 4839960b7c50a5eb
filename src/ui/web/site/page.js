// The page of STEINFALL: it shows the window the game in its Web Worker describes (the controls
// as HTML buttons and check boxes, the board on a canvas), hands the player's clicks, touches and
// keys to the game, and keeps nothing of the game's state. data-pending on the root element
// counts the events the game has not yet handled.
'use strict';

const form = document.getElementById('form');
const stage = document.getElementById('stage');
const news = document.getElementById('news');
const controls = [];
let surface = null;
let boardShapes = [];
let formSize = {width: 0, height: 0};
let ended = false;
// Whether start-up was complete: a game that ends before, in a second tab say, saved nothing.
let started = false;
// Whether the game told of a problem since the player's last event: then the page cannot say
// that all was saved.
let problemSinceEvent = false;
const twipsPerPixel = 15;
// Which control's shown C I A O means a declared game not yet learnt.
let exitButton = null;

const worker = new Worker('worker.js');

function pending(change) {
  const root = document.documentElement;
  root.dataset.pending = String(Number(root.dataset.pending) + change);
}

function send(message) {
  problemSinceEvent = false;
  const root = document.documentElement;
  root.dataset.events = String(Number(root.dataset.events) + 1);
  pending(+1);
  worker.postMessage(message);
}

// The window's controls, by the game's numbers.
function create(message) {
  let element;
  if (message.kind === 'window') {
    element = null;
  } else if (message.kind === 'surface') {
    element = document.createElement('canvas');
    element.tabIndex = 0;
    element.setAttribute('role', 'img');
    surface = element;
  } else if (message.kind === 'checkbox') {
    element = document.createElement('label');
    element.className = 'checkbox';
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.addEventListener('click', event => {
      event.preventDefault();
      clicked(message.control);
    });
    element.append(box, caption());
  } else if (message.kind === 'button') {
    element = document.createElement('button');
    element.type = 'button';
    element.append(caption());
    if (message.name.startsWith('Label')) element.classList.add('label');
    element.addEventListener('click', () => clicked(message.control));
  } else {
    element = document.createElement('div');
    element.className = 'label';
    element.append(caption());
  }
  controls[message.control] = element;
  if (!element) return;
  element.id = message.name;
  if (message.name === 'Command1') exitButton = element;
  if (message.label) focusable(element).setAttribute('aria-label', message.label);
  form.append(element);
}

function caption() {
  const text = document.createElement('span');
  text.className = 'caption';
  return text;
}

// The element that takes the focus and carries the accessible name.
function focusable(element) {
  return element.querySelector('input') || element;
}

function clicked(control) {
  if (ended) return;
  send({type: 'click', control: control});
}

function setCaption(message) {
  const element = controls[message.control];
  if (!element) {
    document.title = message.text;
    return;
  }
  const text = element.querySelector('.caption');
  if (text) text.textContent = message.text;
  const target = focusable(element);
  if (message.description) {
    target.setAttribute('aria-description', message.description);
  } else {
    target.removeAttribute('aria-description');
  }
}

function place(message) {
  const element = controls[message.control];
  if (!element) return;
  Object.assign(element.style, {left: message.left + 'px', top: message.top + 'px',
                                width: message.width + 'px', height: message.height + 'px'});
  if (element === surface) paintBoard();
}

// The board, sharp at any pixel ratio and any scale of the page.
function paintBoard() {
  if (!surface) return;
  const scale = (window.devicePixelRatio || 1) * pageScale();
  const width = parseFloat(surface.style.width) || 0;
  const height = parseFloat(surface.style.height) || 0;
  surface.width = Math.round(width * scale);
  surface.height = Math.round(height * scale);
  const context = surface.getContext('2d');
  context.setTransform(scale / twipsPerPixel, 0, 0, scale / twipsPerPixel, 0, 0);
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width * twipsPerPixel, height * twipsPerPixel);
  context.lineWidth = 10 * twipsPerPixel;
  context.lineJoin = 'miter';
  for (const shape of boardShapes) {
    context.beginPath();
    if (shape.op === 'box') {
      context.rect(shape.left, shape.top, shape.right - shape.left, shape.bottom - shape.top);
      context.fillStyle = shape.colour;
    } else {
      context.arc(shape.x, shape.y, shape.radius, 0, 2 * Math.PI);
      context.fillStyle = '#000';
    }
    context.fill();
    context.strokeStyle = shape.colour;
    context.stroke();
  }
}

// A drawing of the game's (the learning curve), in twips, on a canvas of its size.
function paintDrawing(canvas, drawing) {
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = drawing.width / twipsPerPixel + 'px';
  canvas.style.height = drawing.height / twipsPerPixel + 'px';
  canvas.width = Math.round(drawing.width / twipsPerPixel * ratio);
  canvas.height = Math.round(drawing.height / twipsPerPixel * ratio);
  const context = canvas.getContext('2d');
  context.setTransform(ratio / twipsPerPixel, 0, 0, ratio / twipsPerPixel, 0, 0);
  for (const [x1, y1, x2, y2, pen, colour] of drawing.lines) {
    context.beginPath();
    context.lineWidth = pen * twipsPerPixel;
    context.strokeStyle = colour;
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.stroke();
  }
  for (const [x, y, radius, colour] of drawing.dots) {
    context.beginPath();
    context.fillStyle = colour;
    context.arc(x, y, radius, 0, 2 * Math.PI);
    context.fill();
  }
  context.font = 13 * twipsPerPixel + 'px sans-serif';
  context.textBaseline = 'middle';
  for (const [x, y, text, anchor, colour] of drawing.texts) {
    context.fillStyle = colour;
    context.textAlign = anchor;
    context.fillText(text, x, y);
  }
}

// The window keeps its layout; the page scales it as a whole to the viewport.
function pageScale() {
  if (!formSize.width) return 1;
  const height = window.innerHeight - document.getElementById('file-bar').offsetHeight;
  return Math.min(window.innerWidth / formSize.width, height / formSize.height);
}

function fit() {
  const scale = pageScale();
  form.style.width = formSize.width + 'px';
  form.style.height = formSize.height + 'px';
  form.style.transform = 'scale(' + scale + ')';
  stage.style.width = formSize.width * scale + 'px';
  stage.style.height = formSize.height * scale + 'px';
  stage.style.margin = '0 auto';
  paintBoard();
}

// After an event the focus leaves a control that no longer takes it for the board, whose
// description a screen reader then reads; the news comes last. A browser may have dropped the
// focus from a disabled control to the page already.
function handled(message) {
  started = true;
  if (surface) surface.setAttribute('aria-description', message.board);
  const focused = document.activeElement;
  if (!focused || focused === document.body ||
      (form.contains(focused) && (focused.disabled || focused.closest('[hidden]')))) {
    surface.focus();
  }
  if (message.news) {
    news.textContent = '';
    news.textContent = message.news;
  }
}

function showBox(dialog, parts) {
  for (const [id, text] of Object.entries(parts)) document.getElementById(id).textContent = text;
  dialog.showModal();
}

const box = document.getElementById('box');
box.addEventListener('close', () => worker.postMessage({type: 'errorClosed'}));

// The worker goes once it has finished the event that ended the game.
function end() {
  ended = true;
  stage.hidden = true;
  document.getElementById('ended').hidden = false;
  document.getElementById('ended-saved').hidden = !started || problemSinceEvent;
  document.title = 'STEINFALL';
}

// A notice below the window; a later one does not hide an earlier one.
function tell(text) {
  const notice = document.getElementById('notice');
  notice.textContent += (notice.textContent ? '\n\n' : '') + text;
  notice.hidden = false;
}

const handlers = {
  form: message => {
    formSize = {width: message.width, height: message.height};
    fit();
  },
  create: create,
  align: message => controls[message.control] &&
      message.left && controls[message.control].classList.add('left'),
  caption: setCaption,
  shown: message => controls[message.control] && (controls[message.control].hidden = !message.shown),
  enabled: message => {
    const element = controls[message.control];
    if (!element) return;
    const target = focusable(element);
    if (target !== surface) target.disabled = !message.enabled;
  },
  back: message => controls[message.control] ?
      controls[message.control].style.backgroundColor = message.colour :
      form.style.backgroundColor = message.colour,
  text: message => controls[message.control] &&
      (controls[message.control].style.color = message.colour),
  place: place,
  check: message => {
    const input = focusable(controls[message.control]);
    input.checked = message.state === 1;
    input.indeterminate = message.state === 2;
  },
  clear: () => {
    boardShapes = [];
    paintBoard();
  },
  box: message => {
    boardShapes.push(message);
    paintBoard();
  },
  circle: message => {
    boardShapes.push(message);
    paintBoard();
  },
  handled: handled,
  idle: () => {
    pending(-1);
    if (ended) worker.terminate();
  },
  help: message => showBox(document.getElementById('help'),
                           {'help-title': message.title, 'help-text': message.text}),
  bilanz: message => {
    const curve = document.getElementById('bilanz-curve');
    paintDrawing(curve, message.drawing);
    curve.setAttribute('aria-description', message.curve);
    showBox(document.getElementById('bilanz'), {
      'bilanz-title': message.title,
      'bilanz-figures': message.figures + message.curve,
      'bilanz-sentence': message.sentence,
    });
  },
  error: message => {
    problemSinceEvent = true;
    showBox(box, {'box-title': message.title, 'box-text': message.text});
  },
  end: end,
  noStorage: () => {
    stage.hidden = true;
    tell('STEINFALL bekommt in diesem Browser keinen Speicher für seine Dateien, etwa weil ' +
         'er in einem privaten Fenster läuft oder der Speicher für diese Seite gesperrt ist. ' +
         'Ohne seine Dateien kann das Spiel weder lernen noch starten. Öffnen Sie die Seite in ' +
         'einem gewöhnlichen Fenster oder erlauben Sie ihr, Daten zu speichern.');
  },
  failed: message => tell('STEINFALL ist auf einen Fehler gestoßen und angehalten: ' +
                          message.text + ' Laden Sie die Seite neu.'),
};

worker.onmessage = event => handlers[event.data.op](event.data);
worker.onerror = event => handlers.failed({text: event.message});

// Keys go to the game, which knows which of them press a control; F1 and F2 open the help and
// the player's record. Space and Enter press the focused control once per press.
document.addEventListener('keydown', event => {
  if (ended || document.querySelector('dialog[open]')) return;
  if (event.key === 'F1' || event.key === 'F2') {
    event.preventDefault();
    if (!event.repeat) send({type: event.key === 'F1' ? 'help' : 'bilanz'});
    return;
  }
  // Space and Enter press buttons and check boxes alike, once per press. The page presses them
  // itself: Firefox does not always press a button that was hidden or disabled before.
  const target = event.target;
  if ((event.key === 'Enter' || event.key === ' ') && form.contains(target)) {
    event.preventDefault();
    if (!event.repeat) target.click();
    return;
  }
  // A key of the keypad is its digit, with Num Lock or without.
  const keypad = /^Numpad(\d)$/.exec(event.code);
  const character = keypad ? keypad[1] : event.key;
  if (character.length !== 1 || character === ' ') return;
  const plain = !(event.ctrlKey || event.altKey || event.metaKey || event.shiftKey);
  send({type: 'key', character: character.charCodeAt(0), plain: plain ? 1 : 0,
        repeated: event.repeat ? 1 : 0});
});

// Leaving the page while a declared game is not yet learnt loses it: the browser asks first.
window.addEventListener('beforeunload', event => {
  if (ended || !exitButton || exitButton.hidden) return;
  event.preventDefault();
  event.returnValue = '';
});

window.addEventListener('resize', fit);

// A window moved to a screen of another pixel ratio paints the board anew, sharp there.
function repaintAtNewPixelRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => {
        paintBoard();
        repaintAtNewPixelRatio();
      }, {once: true});
}
repaintAtNewPixelRatio();
document.getElementById('again').addEventListener('click', () => location.reload());

// The browser may drop a site's storage when the disk runs full, unless it promised to keep it.
async function askToKeepFiles() {
  if (!navigator.storage || !navigator.storage.persist) return;
  if (await navigator.storage.persisted() || await navigator.storage.persist()) return;
  if (localStorage.getItem('steinfall-persist-refused')) return;
  localStorage.setItem('steinfall-persist-refused', '1');
  tell('Der Browser hat nicht zugesagt, die Dateien von STEINFALL dauerhaft aufzubewahren: Wird ' +
       'der Speicherplatz knapp, darf er sie löschen, auch das Gedächtnis des Computers. ' +
       'Installieren Sie STEINFALL als App oder erlauben Sie der Seite, Daten dauerhaft zu ' +
       'speichern.');
}
askToKeepFiles().catch(() => {});

// The game's files leave and arrive only between the game's events. Loading stops the game, whose
// files are whole then, and starts it again on the loaded ones; the page then tells what it did.
const chosenFiles = document.getElementById('chosen-files');

document.getElementById('save-files').addEventListener('click', async () => {
  if (ended || document.documentElement.dataset.pending !== '0') return;
  try {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await folderAsZip());
    link.download = 'STEINFALL-Dateien.zip';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  } catch (error) {
    tell('Die Dateien konnten nicht gesichert werden: ' + error.message);
  }
});

document.getElementById('load-files').addEventListener('click', () => {
  if (ended || document.documentElement.dataset.pending !== '0') return;
  if (exitButton && !exitButton.hidden) {
    tell('Zuerst lernt der Computer das erklärte Spiel: Klicken Sie „Neustart“ oder „C I A O“ ' +
         'und laden Sie die Dateien danach.');
    return;
  }
  chosenFiles.click();
});

chosenFiles.addEventListener('change', async () => {
  const picked = [...chosenFiles.files];
  chosenFiles.value = '';
  if (!picked.length) return;
  let files = [];
  try {
    for (const file of picked) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      files = files.concat(/\.zip$/i.test(file.name) ? await filesInZip(bytes)
                                                     : [{name: file.name, bytes: bytes}]);
    }
  } catch (error) {
    tell(`Die Dateien konnten nicht gelesen werden (${error.message}); nichts wurde geladen.`);
    return;
  }
  ended = true;
  worker.terminate();
  let told;
  try {
    told = await loadFiles(files);
  } catch (error) {
    told = `Beim Laden der Dateien ging etwas schief (${error.message}). Was schon geladen ` +
           'war, bleibt; jede ersetzte Datei liegt unter neuem Namen im Ordner.';
  }
  sessionStorage.setItem('steinfall-loaded', told);
  location.reload();
});

const loadedBefore = sessionStorage.getItem('steinfall-loaded');
if (loadedBefore) {
  sessionStorage.removeItem('steinfall-loaded');
  tell(loadedBefore);
}

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
