# The UI's fonts ship in assets/fonts: copied from the Debian packages fonts-dejavu-core,
# fonts-wqy-microhei and (the home's icons) fonts-material-design-icons-iconfont when the build is
# configured. fonts.json also lists the system paths, so text still finds them when a copy is missing.
set(DIRUDU_FONT_SOURCES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
  /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
foreach(font IN LISTS DIRUDU_FONT_SOURCES)
  if(EXISTS "${font}")
    get_filename_component(font_name "${font}" NAME)
    file(COPY_FILE "${font}" "${PROJECT_SOURCE_DIR}/assets/fonts/${font_name}" ONLY_IF_DIFFERENT)
  else()
    message(WARNING "Font ${font} is missing (scripts/setup installs it); texts fall back to other fonts")
  endif()
endforeach()
