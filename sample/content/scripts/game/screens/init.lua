-- The modules of this folder, in the menu's order. Each returns a table of:
--   title         for the menu and the header
--   open(body)    builds the screen in `body`, which fills the page below the header and is destroyed afterwards
--   close()       optional: undoes what was done outside `body`
--   update()      optional: runs every frame while the screen is open
--   showsWorld    optional: true leaves the page clear, so that the scene camera's view shows through
return {
    "heroes",
    "map",
    "bag",
    "ranking",
    "carousel",
    "chat",
    "shop",
}
