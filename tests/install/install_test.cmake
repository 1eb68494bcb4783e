# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P install_test.cmake
# Installs the build into WORK_DIR/prefix, checks the laid-out files, then
# starts the installed program once with --screenshot for a user whose home
# folder is empty: it must find the shipped data in share/nocturnia and seed
# its per-user program folder from there, writing nothing beside itself.
file(REMOVE_RECURSE ${WORK_DIR})
set(PREFIX ${WORK_DIR}/prefix)
set(HOME ${WORK_DIR}/home)
file(MAKE_DIRECTORY ${HOME})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_status}):\n${_out}${_err}")
endif()

set(_catalogues "Звезды.txt" "Созвездия.txt" "DeltaT.dat" "Города.txt")
set(_expected
  bin/nocturnia bin/nocturnia-cli
  share/nocturnia/LICENSE-d3-celestial.txt share/nocturnia/LICENSE-astronomia-MIT.txt
  share/nocturnia/README.md share/nocturnia/reference/README.md
  share/nocturnia/screenshots/map.png share/nocturnia/screenshots/calculations.png
  share/applications/org.nocturnia.Nocturnia.desktop
  share/metainfo/org.nocturnia.Nocturnia.metainfo.xml
  share/icons/hicolor/scalable/apps/nocturnia.svg
  share/man/man1/nocturnia.1.gz share/man/man1/nocturnia-cli.1.gz
  share/doc/nocturnia/copyright share/doc/nocturnia/changelog.gz
  share/lintian/overrides/nocturnia)
foreach(_name IN LISTS _catalogues)
  list(APPEND _expected share/nocturnia/${_name})
endforeach()
foreach(_size 16 22 24 32 48 64 128 256)
  list(APPEND _expected share/icons/hicolor/${_size}x${_size}/apps/nocturnia.png)
endforeach()
# The photographs of the planets go with the data when the data has them.
file(GLOB _photos RELATIVE ${SOURCE_DIR}/data ${SOURCE_DIR}/data/foto_planet/*)
foreach(_photo IN LISTS _photos)
  list(APPEND _expected share/nocturnia/${_photo})
endforeach()

set(_missing)
foreach(_file IN LISTS _expected)
  if(NOT EXISTS ${PREFIX}/${_file})
    list(APPEND _missing ${_file})
  endif()
endforeach()
if(_missing)
  message(FATAL_ERROR "missing after install: ${_missing}")
endif()
foreach(_name IN LISTS _catalogues)
  file(SHA256 ${SOURCE_DIR}/data/${_name} _shipped)
  file(SHA256 ${PREFIX}/share/nocturnia/${_name} _installed)
  if(NOT _shipped STREQUAL _installed)
    message(FATAL_ERROR "share/nocturnia/${_name} differs from data/${_name}")
  endif()
endforeach()

# The installed metadata validates, and every screenshot it names is
# installed under the same name, a PNG picture.
set(_metainfo ${PREFIX}/share/metainfo/org.nocturnia.Nocturnia.metainfo.xml)
execute_process(COMMAND appstreamcli validate --no-net ${_metainfo}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate of the installed metadata failed (${_status}):\n${_out}${_err}")
endif()
execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/org.nocturnia.Nocturnia.desktop
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
# Its one hint is about the two main categories, Education and Science, which
# the entry names on purpose.
if(NOT _status EQUAL 0 OR "${_out}${_err}" MATCHES "error:|warning:")
  message(FATAL_ERROR "desktop-file-validate of the installed entry (${_status}):\n${_out}${_err}")
endif()
file(READ ${_metainfo} _meta)
string(REGEX MATCHALL "<image[^>]*>[^<]+</image>" _images "${_meta}")
list(LENGTH _images _image_count)
if(_image_count LESS 2)
  message(FATAL_ERROR "the metadata names ${_image_count} screenshots, not the map and the Calculations window")
endif()
foreach(_image IN LISTS _images)
  string(REGEX REPLACE ".*/([^/<]+)</image>" "\\1" _file "${_image}")
  set(_path ${PREFIX}/share/nocturnia/screenshots/${_file})
  if(NOT EXISTS ${_path})
    message(FATAL_ERROR "the metadata names the screenshot ${_file}, which is not installed")
  endif()
  file(READ ${_path} _head LIMIT 8 HEX)
  if(NOT _head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the screenshot ${_file} is not a PNG file")
  endif()
endforeach()

# Each PNG of the icon theme has the size of its folder (the IHDR width and
# height, bytes 16..23 of the file).
foreach(_size 16 22 24 32 48 64 128 256)
  file(READ ${PREFIX}/share/icons/hicolor/${_size}x${_size}/apps/nocturnia.png _head LIMIT 24 HEX)
  string(SUBSTRING "${_head}" 0 16 _magic)
  string(SUBSTRING "${_head}" 32 16 _dims)
  string(SUBSTRING "${_dims}" 0 8 _wx)
  string(SUBSTRING "${_dims}" 8 8 _hx)
  math(EXPR _w "0x${_wx}")
  math(EXPR _h "0x${_hx}")
  if(NOT _magic STREQUAL "89504e470d0a1a0a" OR NOT _w EQUAL _size OR NOT _h EQUAL _size)
    message(FATAL_ERROR "icon ${_size}x${_size}: a PNG of ${_w}x${_h} (${_magic})")
  endif()
endforeach()

# A user with an empty home folder and no settings of the environment.
set(ENV{HOME} ${HOME})
foreach(_var XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME NOCTURNIA_PROGRAM_FOLDER)
  unset(ENV{${_var}})
endforeach()
set(ENV{QT_QPA_PLATFORM} offscreen)
# One moment for both starts, so that their maps can be compared.
set(ENV{SOURCE_DATE_EPOCH} 1766001600)
set(_shot ${WORK_DIR}/screenshot.png)
execute_process(COMMAND ${PREFIX}/bin/nocturnia --screenshot ${_shot}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 240)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "the installed nocturnia failed (${_status}):\n${_out}${_err}")
endif()
if(NOT EXISTS ${_shot})
  message(FATAL_ERROR "the installed nocturnia wrote no screenshot:\n${_out}${_err}")
endif()
file(READ ${_shot} _head LIMIT 8 HEX)
if(NOT _head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG file")
endif()

# The per-user program folder holds the user's copies of the catalogues and
# the settings file; the installed folders are left as installed.
set(_user ${HOME}/.local/share/Nocturnia/Nocturnia)
foreach(_name IN LISTS _catalogues)
  if(NOT EXISTS ${_user}/${_name})
    message(FATAL_ERROR "the per-user folder ${_user} has no ${_name}")
  endif()
  file(SHA256 ${PREFIX}/share/nocturnia/${_name} _installed)
  file(SHA256 ${_user}/${_name} _copy)
  if(NOT _installed STREQUAL _copy)
    message(FATAL_ERROR "the per-user ${_name} is not the installed one")
  endif()
endforeach()
if(NOT EXISTS "${_user}/Программа.ini")
  message(FATAL_ERROR "the program wrote no settings file into ${_user}")
endif()
# The photographs are read where they are installed, not copied per user.
if(EXISTS ${_user}/foto_planet)
  message(FATAL_ERROR "the photographs were copied into ${_user}/foto_planet")
endif()

# A home that cannot be written: one message, and the same map, drawn from the
# installed catalogues, as the user with a home folder sees.
file(WRITE ${WORK_DIR}/not-a-folder "")
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/not-a-folder/share)
set(_locked_shot ${WORK_DIR}/screenshot-unwritable.png)
execute_process(COMMAND ${PREFIX}/bin/nocturnia --screenshot ${_locked_shot}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 240)
unset(ENV{XDG_DATA_HOME})
if(NOT _status EQUAL 0 OR NOT EXISTS ${_locked_shot})
  message(FATAL_ERROR "nocturnia with an unwritable home failed (${_status}):\n${_out}${_err}")
endif()
string(REGEX MATCHALL "nocturnia: " _messages "${_err}")
list(LENGTH _messages _message_count)
if(NOT _message_count EQUAL 1 OR NOT _err MATCHES "недоступна для записи")
  message(FATAL_ERROR "nocturnia with an unwritable home gave ${_message_count} messages, not its one:\n${_err}")
endif()
file(SHA256 ${_shot} _map)
file(SHA256 ${_locked_shot} _locked_map)
if(NOT _map STREQUAL _locked_map)
  message(FATAL_ERROR "with an unwritable home the map differs from the one drawn from the user's copies")
endif()

file(GLOB _in_bin RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
list(SORT _in_bin)
if(NOT _in_bin STREQUAL "nocturnia;nocturnia-cli")
  message(FATAL_ERROR "the program wrote beside itself: ${_in_bin}")
endif()

# The installed command line finds the same per-user folder: the ΔT of its
# table (about 64 s at J2000) goes into the position, so a missing table
# would show as "delta_t": 0.
execute_process(COMMAND ${PREFIX}/bin/nocturnia-cli position --body sun --jd 2451545
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 60)
if(NOT _status EQUAL 0 OR NOT _err STREQUAL "")
  message(FATAL_ERROR "the installed nocturnia-cli failed (${_status}):\n${_out}${_err}")
endif()
message("nocturnia-cli position: ${_out}")
# ΔT at 2000 January 1.5: 63.8 s (USNO, the table's row 2000.0 reads 63.82 s).
if(NOT _out MATCHES "\"delta_t\": 63\\.8")
  message(FATAL_ERROR "the installed nocturnia-cli did not read the ΔT table: ${_out}")
endif()
file(GLOB_RECURSE _installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT _installed)
string(REPLACE ";" "\n  " _list "${_installed}")
message("installed:\n  ${_list}")
