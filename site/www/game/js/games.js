// The catalogue of the game section, as the site's games.asp gives it, and the game
// links the program opens: "keluflash://" id "$$$" address "$$$" name, where the address
// is the movie's http address or the site's key for the game, and a points game's
// "kelujf://" link. The name is in escape() form so that the link stays plain ASCII.
var coverColours = ['#2f5d8a', '#3d6b4f', '#8a3b3b', '#6a3f78'];

function gameLink(game) {
    return (game.kind === 'points' ? 'kelujf://' : 'keluflash://') + game.id + '$$$' + game.address + '$$$' +
           escape(game.name);
}

function loadGames(done) {
    fetch('/game/games.asp').then(function (r) { return r.json(); }).then(done).catch(function () {
        document.body.insertAdjacentHTML('beforeend', '<p class="note page">游戏库暂时打不开，请稍后再试。</p>');
    });
}

function text(s) {
    var span = document.createElement('span');
    span.textContent = s;
    return span.innerHTML;
}

function coverColour(game) { return coverColours[game.id % coverColours.length]; }
