# The computation libraries must stay free of Qt.  They are never linked to a
# Qt target (so no Qt include path reaches them), and this check fails the
# configure step if a source file names a Qt header all the same.
function(nocturnia_require_qt_free target)
  get_target_property(_srcs ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  foreach(_src IN LISTS _srcs)
    if(NOT IS_ABSOLUTE "${_src}")
      set(_src "${_dir}/${_src}")
    endif()
    if(EXISTS "${_src}")
      file(STRINGS "${_src}" _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
      if(_hits)
        message(FATAL_ERROR "${_src} includes Qt, but ${target} must stay Qt-free: ${_hits}")
      endif()
    endif()
  endforeach()
  get_target_property(_libs ${target} LINK_LIBRARIES)
  foreach(_lib IN LISTS _libs)
    if(_lib MATCHES "^Qt")
      message(FATAL_ERROR "${target} must stay Qt-free but links ${_lib}")
    endif()
  endforeach()
  target_compile_definitions(${target} PUBLIC NOCTURNIA_QT_FREE=1)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, so that each
# theory, tool or benchmark keeps its build description beside its sources.
macro(nocturnia_add_child_dirs)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# The shipped catalogues and their notices, copied beside an executable after
# each build, so that a program run from the build tree finds them where the
# installed one does (its own folder; ../share/nocturnia once installed).
set(NOCTURNIA_SHIPPED_DATA)
foreach(_name "Звезды.txt" "Созвездия.txt" "DeltaT.dat" "Города.txt"
              "LICENSE-d3-celestial.txt" "LICENSE-astronomia-MIT.txt")
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/${_name})
    list(APPEND NOCTURNIA_SHIPPED_DATA ${CMAKE_SOURCE_DIR}/data/${_name})
  endif()
endforeach()

function(nocturnia_copy_shipped_data target)
  foreach(_file IN LISTS NOCTURNIA_SHIPPED_DATA)
    get_filename_component(_name ${_file} NAME)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_file} $<TARGET_FILE_DIR:${target}>/${_name})
  endforeach()
endfunction()

# The photographs of the reference pages go into the folder "foto_planet"
# beside the catalogues.
file(GLOB NOCTURNIA_SHIPPED_PHOTOS ${CMAKE_SOURCE_DIR}/data/foto_planet/*.jpg)

function(nocturnia_copy_shipped_photos target)
  foreach(_file IN LISTS NOCTURNIA_SHIPPED_PHOTOS)
    get_filename_component(_name ${_file} NAME)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_file} $<TARGET_FILE_DIR:${target}>/foto_planet/${_name})
  endforeach()
endfunction()
