# The program's facts for the test scripts, printed by farbkreis_program_facts
# from the program's own definitions: do not edit. Places are in window pixels,
# boxes as left top width height, colours as red green blue. Remade with:
#   BUILD/tools/farbkreis_program_facts > tests/support/program_facts.sh
# The window's caption.
CAPTION=' Farbkreis, Netscape-Farben und benannte SVG-Farben  (SVG 1.1)'
# The desktop's name for the program, and its icons' sizes.
APP_ID='org.example.farbkreis'
ICON_SIZES='16 32 48 64 128 256 512'
# The client area's size.
CLIENT_SIZE='700 720'
# The window's surfaces.
CHART='1 24 674 674'
GREY_LINE='104 5 514 4'
TOP_PANEL='0 0 700 25'
RIGHT_PANEL='674 25 26 674'
STATUS_BAR='0 699 700 21'
STRIPS='675 86 5 588 681 86 5 588 687 86 5 588 693 86 5 588'
# A pixel of red's marker in the named and the web-safe view.
RED_MARKER='593 362'
# The view buttons and the exit button, as designed.
WHEEL_BUTTON='131 10 111 17'
NETSCAPE_BUTTON='256 10 119 17'
NAMED_BUTTON='389 10 145 17'
EXIT_BUTTON='631 3 31 19'
# The view buttons' captions as shown.
WHEEL_VIEW='Farbkreis+Graulinie'
NETSCAPE_VIEW='nur Netscape-Farben'
NAMED_VIEW='nur benannte SVG-Farben'
# The frames' two edge colours.
SLATE='120 129 135'
ROSE='175 158 157'
