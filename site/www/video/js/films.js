// The catalogue of the video section, as the site's films.asp gives it, and the film
// links the program looks up: "eebovod://" id "-" source "-" episode "-" name "/", the
// name in escape() form so that the link stays plain ASCII.
var posterColours = ['#2f5d8a', '#7a4b2a', '#3d6b4f', '#6a3f78', '#8a3b3b', '#4a5a6a'];

function filmLink(film, source, episode) {
    return 'eebovod://' + film.id + '-' + source + '-' + episode + '-' + escape(film.name) + '/';
}

function loadFilms(done) {
    fetch('/video/films.asp').then(function (r) { return r.json(); }).then(done).catch(function () {
        document.body.insertAdjacentHTML('beforeend', '<p class="note page">片库暂时打不开，请稍后再试。</p>');
    });
}

function text(s) {
    var span = document.createElement('span');
    span.textContent = s;
    return span.innerHTML;
}

function posterColour(film) { return posterColours[film.id % posterColours.length]; }
