// The zoomable mosaic: OpenSeadragon shows the Deep Zoom pyramid written
// beside this page, and the name of the photo under the pointer (or where
// a finger tapped) is shown beside it. Everything this page loads lies in
// its own folder, so it works from the disk (file://) as from a web server.
(function () {
    'use strict';

    var mosaic = window.tesselonMosaic;
    if (!mosaic || typeof OpenSeadragon !== 'function')
        return;
    if (mosaic.title)
        document.title = mosaic.title;

    var viewer = OpenSeadragon({
        id: 'viewer',
        prefixUrl: 'viewer/images/',
        showNavigator: true,
        navigatorAutoFade: true,
        visibilityRatio: 1,
        constrainDuringPan: true,
        maxZoomPixelRatio: 4,
        // A tap names the photo instead of zooming; pinching zooms.
        gestureSettingsTouch: { clickToZoom: false, dblClickToZoom: true },
        tileSources: {
            Image: {
                xmlns: 'http://schemas.microsoft.com/deepzoom/2008',
                Url: 'mosaic_files/',
                Format: mosaic.format,
                Overlap: String(mosaic.overlap),
                TileSize: String(mosaic.tileSize),
                Size: { Width: String(mosaic.width), Height: String(mosaic.height) }
            }
        }
    });
    // For scripts of the page's own checks.
    window.tesselonViewer = viewer;

    var label = document.getElementById('tile-name');
    var grid = mosaic.grid;

    // The tile index of the cell covering mosaic pixel (x, y), or -1. On a
    // shifted (odd, interlaced) row the cells are a left-hand half cell,
    // the whole cells and a right-hand half cell.
    function tileAt(x, y) {
        if (!grid || x < 0 || y < 0)
            return -1;
        var row = Math.floor(y / grid.cellHeight);
        if (row >= grid.rows)
            return -1;
        var width = grid.cellWidth;
        var shifted = grid.interlaced && row % 2 === 1;
        var column, left, cellWidth;
        if (!shifted) {
            column = Math.floor(x / width);
            if (column >= grid.columns)
                return -1;
            left = column * width;
            cellWidth = width;
        } else {
            var half = Math.floor(width / 2);
            if (x < half) {
                column = 0;
                left = 0;
                cellWidth = half;
            } else {
                column = Math.floor((x - half) / width) + 1;
                if (column > grid.columns)
                    return -1;
                left = column === grid.columns ? (grid.columns - 1) * width + half
                                               : (column - 1) * width + half;
                cellWidth = column === grid.columns ? half : width;
            }
        }
        if (x >= left + cellWidth)
            return -1;
        var tile = grid.cells[row * (grid.columns + 1) + column];
        return typeof tile === 'number' && tile >= 0 && tile < mosaic.names.length ? tile : -1;
    }

    function hideName() {
        label.hidden = true;
    }

    // Shows the name of the photo at (clientX, clientY) of the window.
    function showNameAt(clientX, clientY) {
        var box = viewer.element.getBoundingClientRect();
        var point = new OpenSeadragon.Point(clientX - box.left, clientY - box.top);
        var image = viewer.viewport.viewerElementToImageCoordinates(point);
        var tile = tileAt(Math.floor(image.x), Math.floor(image.y));
        if (tile < 0) {
            hideName();
            return;
        }
        // Names are shown as text, never read as markup.
        label.textContent = mosaic.names[tile];
        label.hidden = false;
        var left = clientX + 14;
        var top = clientY + 18;
        if (left + label.offsetWidth > window.innerWidth)
            left = Math.max(0, clientX - label.offsetWidth - 8);
        if (top + label.offsetHeight > window.innerHeight)
            top = Math.max(0, clientY - label.offsetHeight - 8);
        label.style.left = left + 'px';
        label.style.top = top + 'px';
    }

    viewer.element.addEventListener('pointermove', function (event) {
        if (event.pointerType === 'mouse' || event.pointerType === 'pen')
            showNameAt(event.clientX, event.clientY);
    });
    // A finger leaves the page at every lift: only the mouse leaving hides
    // the name.
    viewer.element.addEventListener('pointerleave', function (event) {
        if (event.pointerType !== 'touch')
            hideName();
    });
    viewer.addHandler('canvas-drag', hideName);
    viewer.addHandler('canvas-scroll', hideName);
    // A tap (a finger lifted soon, where it touched) names the photo under it.
    var touch = null;
    viewer.element.addEventListener('pointerdown', function (event) {
        touch = event.pointerType === 'touch' && event.isPrimary
            ? { x: event.clientX, y: event.clientY, time: Date.now() } : null;
    });
    viewer.element.addEventListener('pointerup', function (event) {
        if (!touch || event.pointerType !== 'touch' || !event.isPrimary)
            return;
        var quick = Date.now() - touch.time < 500
            && Math.abs(event.clientX - touch.x) < 10 && Math.abs(event.clientY - touch.y) < 10;
        touch = null;
        if (quick)
            showNameAt(event.clientX, event.clientY);
    });
})();
