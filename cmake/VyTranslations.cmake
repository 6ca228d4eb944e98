# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Translating an application with gettext the way VyPrefPanes translates itself.
#
#   vy_add_translations(<target> DOMAIN <domain> PO_DIR <dir> [INSTALL_DESTINATION <dir>])
#
# - compiles every <dir>/<lang>.po into <build>/locale/<lang>/LC_MESSAGES/<domain>.mo
#   whenever it changes, before <target> is built, so the program runs translated from
#   the build tree;
# - installs them under INSTALL_DESTINATION (default: ${CMAKE_INSTALL_LOCALEDIR}, i.e.
#   share/locale) as <lang>/LC_MESSAGES/<domain>.mo;
# - adds the target <target>_pot, which extracts the translatable texts of <target>'s
#   sources into <dir>/<domain>.pot (keywords: vyi18nd:2, vyi18ndc:2c,3, VY_I18N_NOOP,
#   VY_I18NC_NOOP:1c,2; comments starting with "i18n" go to the translators);
# - compiles a small source into <target> that, before main() runs, makes <domain> the
#   application's domain (VyLocalizedString::setApplicationDomain) and binds it to the
#   catalogs of the build tree when the program runs from there, otherwise to those
#   installed relative to the program (<prefix>/bin -> <prefix>/share/locale), or at
#   the configured install folder.
#
# Needs GNU gettext (msgfmt, xgettext).

include_guard(GLOBAL)
include(GNUInstallDirs)
find_package(Gettext REQUIRED)
find_program(VY_XGETTEXT_EXECUTABLE xgettext)

set(_vy_translations_dir "${CMAKE_CURRENT_LIST_DIR}")

# vy_compile_catalogs(<out-var> DOMAIN <domain> OUTPUT_DIR <dir> INSTALL_DESTINATION <dir>
#                     PO_FILES <files...>)
# Rules compiling each <lang>.po into <OUTPUT_DIR>/<lang>/LC_MESSAGES/<domain>.mo (checked
# with msgfmt --check), and installing it; the list of .mo files goes to <out-var>.
function(vy_compile_catalogs out)
    cmake_parse_arguments(ARG "" "DOMAIN;OUTPUT_DIR;INSTALL_DESTINATION" "PO_FILES" ${ARGN})
    set(mo_files)
    foreach(po ${ARG_PO_FILES})
        get_filename_component(lang "${po}" NAME_WE)
        set(mo "${ARG_OUTPUT_DIR}/${lang}/LC_MESSAGES/${ARG_DOMAIN}.mo")
        add_custom_command(OUTPUT "${mo}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_OUTPUT_DIR}/${lang}/LC_MESSAGES"
            COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o "${mo}" "${po}"
            DEPENDS "${po}" VERBATIM)
        list(APPEND mo_files "${mo}")
        install(FILES "${mo}" DESTINATION "${ARG_INSTALL_DESTINATION}/${lang}/LC_MESSAGES")
    endforeach()
    set(${out} ${mo_files} PARENT_SCOPE)
endfunction()

# The xgettext command line that extracts our keywords from C++ sources.
set(VY_XGETTEXT_OPTIONS --from-code=UTF-8 -C --qt -k -kvyi18nd:2 -kvyi18ndc:2c,3
    -kVY_I18N_NOOP -kVY_I18NC_NOOP:1c,2 --add-comments=i18n)

function(vy_add_translations target)
    cmake_parse_arguments(ARG "" "DOMAIN;PO_DIR;INSTALL_DESTINATION" "" ${ARGN})
    if(NOT TARGET ${target} OR NOT ARG_DOMAIN OR NOT ARG_PO_DIR)
        message(FATAL_ERROR "vy_add_translations(<target> DOMAIN <domain> PO_DIR <dir>): missing argument")
    endif()
    if(NOT ARG_INSTALL_DESTINATION)
        set(ARG_INSTALL_DESTINATION "${CMAKE_INSTALL_LOCALEDIR}")
    endif()
    get_filename_component(po_dir "${ARG_PO_DIR}" ABSOLUTE)
    set(build_localedir "${CMAKE_CURRENT_BINARY_DIR}/locale")

    file(GLOB po_files CONFIGURE_DEPENDS "${po_dir}/*.po")
    vy_compile_catalogs(mo_files DOMAIN ${ARG_DOMAIN} OUTPUT_DIR "${build_localedir}"
        INSTALL_DESTINATION "${ARG_INSTALL_DESTINATION}" PO_FILES ${po_files})
    add_custom_target(${target}_translations ALL DEPENDS ${mo_files})
    add_dependencies(${target} ${target}_translations)

    if(VY_XGETTEXT_EXECUTABLE)
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx|h|hpp)$")
        list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/]")
        add_custom_target(${target}_pot
            COMMAND ${VY_XGETTEXT_EXECUTABLE} ${VY_XGETTEXT_OPTIONS}
                    "--package-name=${PROJECT_NAME}" -o "${po_dir}/${ARG_DOMAIN}.pot" ${sources}
            COMMENT "Updating ${ARG_DOMAIN}.pot" VERBATIM)
    endif()

    if(IS_ABSOLUTE "${ARG_INSTALL_DESTINATION}")
        set(install_localedir "${ARG_INSTALL_DESTINATION}")
    else()
        set(install_localedir "${CMAKE_INSTALL_PREFIX}/${ARG_INSTALL_DESTINATION}")
    endif()
    file(RELATIVE_PATH localedir_from_bindir "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}" "${install_localedir}")
    set(VY_DOMAIN "${ARG_DOMAIN}")
    set(VY_BUILD_LOCALEDIR "${build_localedir}")
    set(VY_INSTALL_LOCALEDIR "${install_localedir}")
    set(VY_LOCALEDIR_FROM_BINDIR "${localedir_from_bindir}")
    set(binder "${CMAKE_CURRENT_BINARY_DIR}/${target}_bindtranslations.cpp")
    configure_file("${_vy_translations_dir}/VyBindTranslations.cpp.in" "${binder}.in" @ONLY)
    file(GENERATE OUTPUT "${binder}" INPUT "${binder}.in")
    target_sources(${target} PRIVATE "${binder}")
endfunction()
